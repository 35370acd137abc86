/*
 * Models the registry as a tree of nodes under one root, each with ordered subkeys and a map of
 * values. Reads and writes by path go through Find, which walks the tree and, when asked, adds
 * what is absent. Values are stored as raw bytes, and a query turns text back into UTF-8, so size
 * limits and bad text act on the stored form. Keys handed out refer to the registry and to a node,
 * so both must outlive them.
 */
#include "doubles/MemoryRegistry.h"

#include <cctype>

#include "core/Utf8.h"

struct MemoryRegistry::Node {
    std::string name;
    // Held by pointer so that a node keeps its address when siblings are added and the vector
    // grows; open MemoryKeys depend on that.
    std::vector<std::unique_ptr<Node>> children;
    struct Value {
        std::vector<std::uint8_t> data;  // as the registry stores it: text in UTF-16
        bool text = false;
    };
    std::map<std::string, Value> values;
    // Makes QueryDefaultValueSize fail for this key although the key exists.
    bool defaultQueryFails = false;
};

namespace {

bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// "A\B" gives "A" and "B". An empty path gives one empty part, not none, so it doesn't lead to the
// root.
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '\\') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

class MemoryKey : public RegistryKey {
public:
    MemoryKey(MemoryRegistry& registry, MemoryRegistry::Node& node, std::string path)
        : registry_(registry), node_(node), path_(std::move(path)) {}

    bool QueryValue(const char* valueName, std::size_t maxBytes, RegistryValue& out) override {
        // Recorded before the lookup, so queries for absent values show up too.
        registry_.queried.push_back(path_ + "|" + valueName);
        for (const auto& [name, value] : node_.values) {
            if (!SameName(name, valueName)) continue;
            // The limit is held against the stored UTF-16 bytes: "game" set by SetString takes 10
            // with its NUL, so a limit of 9 fails.
            if (value.data.size() > maxBytes) return false;
            if (!value.text) {
                out = {value.data, false};
                return true;
            }
            std::string text;
            if (!Utf16BytesToUtf8(value.data.data(), value.data.size(), text)) return false;
            out = {std::vector<std::uint8_t>(text.begin(), text.end()), true};
            return true;
        }
        return false;
    }

    // A name that is not exact UTF-8 stands for one the system holds with an unpaired surrogate.
    ListedSubkey EnumSubkey(std::uint32_t index, std::size_t nameBufferSize, std::string& name) override {
        if (index >= node_.children.size()) return ListedSubkey::End;
        const std::string& child = node_.children[index]->name;
        std::string exact;
        // The extra 1 is room for the NUL. A name that doesn't fit or doesn't survive the round
        // trip through UTF-16 is reported as Unnamed rather than End, so the caller can go on to
        // the next index.
        if (Utf16Length(child) + 1 > nameBufferSize || !Utf16ToUtf8Exact(Utf8ToUtf16(child), exact) ||
            exact != child) {
            return ListedSubkey::Unnamed;
        }
        name = child;
        return ListedSubkey::Named;
    }

    bool QueryDefaultValueSize(const char* subkeyName) override {
        for (const auto& child : node_.children) {
            // A failing key and an absent one give the same answer.
            if (SameName(child->name, subkeyName)) return !child->defaultQueryFails;
        }
        return false;
    }

private:
    MemoryRegistry& registry_;
    MemoryRegistry::Node& node_;
    std::string path_;
};

}  // namespace

// The constructor and destructor stand here, where Node is complete, because unique_ptr needs the
// whole type to delete it.
MemoryRegistry::MemoryRegistry() : root_(std::make_unique<Node>()) {}
MemoryRegistry::~MemoryRegistry() = default;

// Goes down one path part at a time. With create, each absent part is added and keeps the spelling
// it was first given; without it, the first absent part ends the search with null.
MemoryRegistry::Node* MemoryRegistry::Find(const std::string& path, bool create) {
    Node* node = root_.get();
    for (const std::string& part : SplitPath(path)) {
        Node* next = nullptr;
        for (const auto& child : node->children) {
            if (SameName(child->name, part)) next = child.get();
        }
        if (!next) {
            if (!create) return nullptr;
            node->children.push_back(std::make_unique<Node>());
            next = node->children.back().get();
            next->name = part;
        }
        node = next;
    }
    return node;
}

void MemoryRegistry::AddKey(const std::string& path) { Find(path, true); }

void MemoryRegistry::SetBytes(const std::string& keyPath, const std::string& name, std::vector<std::uint8_t> data) {
    Find(keyPath, true)->values[name] = {std::move(data), false};
}

void MemoryRegistry::SetString(const std::string& keyPath, const std::string& name, const std::string& text) {
    // The NUL is stored as part of the value, as Windows programs normally write text: "Hi" takes
    // 6 bytes.
    SetUtf16(keyPath, name, Utf8ToUtf16(text) + u'\0');
}

void MemoryRegistry::SetUtf16(const std::string& keyPath, const std::string& name, const std::u16string& units) {
    std::vector<std::uint8_t> data;
    // Low byte first, whatever the machine's own order: 0x0041 is stored as 41 00.
    for (char16_t unit : units) {
        data.push_back(static_cast<std::uint8_t>(unit));
        data.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    Find(keyPath, true)->values[name] = {std::move(data), true};
}

void MemoryRegistry::SetNumber(const std::string& keyPath, const std::string& name, std::uint32_t value) {
    // 0x12345678 is stored as 78 56 34 12.
    SetBytes(keyPath, name, {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                             static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)});
}

void MemoryRegistry::FailDefaultValueQuery(const std::string& keyPath) {
    Find(keyPath, true)->defaultQueryFails = true;
}

std::uint32_t MemoryRegistry::WriteCurrentUserKey(const char* path, const std::vector<RegistryItem>& items) {
    if (failWrites) return failWrites;
    // Values that items doesn't name stay as they were.
    for (const RegistryItem& item : items) {
        if (item.isNumber) SetNumber(path, item.name, item.number);
        else SetString(path, item.name, item.text);
    }
    // With no items the loop above never creates the key, so it is done here.
    if (items.empty()) AddKey(path);
    return 0;
}

std::uint32_t MemoryRegistry::DeleteCurrentUserKey(const char* path) {
    if (failWrites) return failWrites;
    const std::string whole(path);
    const std::size_t slash = whole.find_last_of('\\');
    // "A\B\C" gives the parent "A\B" and the name "C". A path without a backslash takes the root
    // directly, since Find can't return it.
    Node* parent = slash == std::string::npos ? root_.get() : Find(whole.substr(0, slash), false);
    // A key that isn't there counts as deleted, here and after the loop.
    if (!parent) return 0;
    const std::string name = slash == std::string::npos ? whole : whole.substr(slash + 1);
    auto& children = parent->children;
    for (auto child = children.begin(); child != children.end(); ++child) {
        if (!SameName((*child)->name, name)) continue;
        if (!(*child)->children.empty()) return 5;  // as the system refuses a key with subkeys
        // This destroys the node and ends the iterators from here on, hence the return straight
        // after.
        children.erase(child);
        return 0;
    }
    return 0;
}

bool MemoryRegistry::HasKey(const std::string& path) { return Find(path, false) != nullptr; }

std::size_t MemoryRegistry::ValueCount(const std::string& path) {
    const Node* node = Find(path, false);
    return node ? node->values.size() : 0;
}

std::unique_ptr<RegistryKey> MemoryRegistry::OpenCurrentUserKey(const char* path) {
    // Recorded before the lookup, so a test also sees the paths that were tried in vain.
    opened.emplace_back(path);
    Node* node = Find(path, false);
    if (!node) return nullptr;
    return std::make_unique<MemoryKey>(*this, *node, path);
}
