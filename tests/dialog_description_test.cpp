#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/DialogDescription.h"

namespace {

// A template's control as the resource script states it, in dialog units.
struct TemplateControl {
    int id;
    int x;
    int y;
};

struct Template {
    int width = 0;
    int height = 0;
    std::vector<TemplateControl> controls;
};

std::string ReadSource(const std::string& path) {
    std::ifstream in(std::string(SOURCE_ROOT) + "/" + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::map<std::string, int> ResourceIds() {
    std::map<std::string, int> ids = {{"IDOK", kOkButtonId}, {"IDCANCEL", kCancelButtonId}};
    std::istringstream lines(ReadSource("res/resource.h"));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string define, name, value;
        if (words >> define >> name >> value && define == "#define") ids[name] = std::stoi(value, nullptr, 0);
    }
    return ids;
}

// Words of a line, commas and quoted texts left out.
std::vector<std::string> Words(std::string line) {
    std::string plain;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') quoted = !quoted;
        else if (!quoted) plain += c == ',' ? ' ' : c;
    }
    std::istringstream in(plain);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

bool IsNumber(const std::string& word) {
    return !word.empty() && word.find_first_not_of("0123456789") == std::string::npos;
}

// The template named name: its size and, in order, each control's id and origin (the first two
// figures after the id).
Template TemplateOf(const std::string& name) {
    const std::map<std::string, int> ids = ResourceIds();
    std::istringstream lines(ReadSource("res/setup.rc"));
    Template found;
    bool inside = false, body = false;
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        if (!inside) {
            if (words.size() == 6 && words[0] == name && words[1] == "DIALOGEX") {
                inside = true;
                found.width = std::stoi(words[4]);
                found.height = std::stoi(words[5]);
            }
            continue;
        }
        if (words[0] == "BEGIN") body = true;
        if (words[0] == "END") break;
        if (!body) continue;
        for (std::size_t i = 0; i + 2 < words.size(); ++i) {
            const bool controlId = words[i].rfind("IDC_", 0) == 0 || words[i] == "IDOK" || words[i] == "IDCANCEL";
            const auto id = ids.find(words[i]);
            if (!controlId || id == ids.end()) continue;
            std::vector<int> figures;
            for (std::size_t j = i + 1; j < words.size() && figures.size() < 2; ++j) {
                if (IsNumber(words[j])) figures.push_back(std::stoi(words[j]));
            }
            if (figures.size() == 2) found.controls.push_back({id->second, figures[0], figures[1]});
            break;
        }
    }
    return found;
}

// Dialog units at 1.5 px across and 1.625 px down, as the dialog's font converts them.
bool Near(int pixels, int units, double perUnit) { return std::abs(pixels - units * perUnit) <= 1.0; }

}  // namespace

// The resource script keeps its own units: every control of the description is in the template
// in the same stacking order, and starts where the template puts it; the client sizes agree.
TEST(DialogDescription, TheTemplatesAgreeWithThePlaces) {
    struct Case {
        const char* name;
        int clientWidth;
        int clientHeight;
        const ControlPlace* places;
        std::size_t count;
    };
    const Case cases[] = {
        {"IDD_SETUP_DIALOG", kMainClientWidth, kMainClientHeight, kMainDialogPlaces, std::size(kMainDialogPlaces)},
        {"IDD_ABOUTBOX", kAboutClientWidth, kAboutClientHeight, kAboutDialogPlaces, std::size(kAboutDialogPlaces)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Template found = TemplateOf(c.name);
        EXPECT_TRUE(Near(c.clientWidth, found.width, 1.5)) << found.width;
        EXPECT_TRUE(Near(c.clientHeight, found.height, 1.625)) << found.height;
        ASSERT_EQ(found.controls.size(), c.count);
        for (std::size_t i = 0; i < c.count; ++i) {
            const ControlPlace& place = c.places[i];
            const TemplateControl& control = found.controls[i];
            EXPECT_EQ(control.id, place.id) << i;
            EXPECT_TRUE(Near(place.x, control.x, 1.5) && Near(place.y, control.y, 1.625))
                << place.id << " at " << place.x << "," << place.y << "; the template has " << control.x << ","
                << control.y;
        }
    }
}

// What must hold wherever the bar goes: the long message ends above it, and its clearing stays
// inside the frame.
TEST(DialogDescription, TheBarLeavesRoomForTheMessageAndStaysInTheFrame) {
    EXPECT_LT(kLongMessage.y + kLongMessage.height, kBar.top);
    EXPECT_GT(kLongMessage.height, kReadyMessage.height);
    EXPECT_LE(kBar.right + kClearBarExtra, kFrame.right);
    EXPECT_GT(kBar.left, kFrame.left);
}
