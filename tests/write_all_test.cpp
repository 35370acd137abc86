/*
 * Runs WriteAll against a scripted system write and checks its result, how often it called that
 * write and the count it passed first. Each test sets the replies, hands over Call() and then
 * reads the recorded counts from the same ScriptedWrite.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/WriteAll.h"

namespace {

struct Reply {
    std::uint32_t error;
    std::uint32_t written;
};

// A system write that answers each call from a script and keeps the counts it was given; a call
// past the script fails the test and the write, so a loop cannot run on.
struct ScriptedWrite {
    std::vector<Reply> replies;
    std::vector<std::uint32_t> counts;

    // The returned function holds this, so the object must stay alive and in place while WriteAll
    // uses it; both tests keep it in a local that outlives the call.
    WriteSome Call() {
        return [this](const void*, std::uint32_t count, std::uint32_t& written) -> std::uint32_t {
            // Recorded before the script is checked, so counts.size() - 1 is the index of this
            // call's reply.
            counts.push_back(count);
            if (counts.size() > replies.size()) {
                ADD_FAILURE() << "called again after " << replies.size() << " replies";
                return 5;
            }
            const Reply reply = replies[counts.size() - 1];
            written = reply.written;
            return reply.error;
        };
    }
};

TEST(WriteAll, AShortOrFailedWriteEndsItWithoutCallingAgain) {
    const std::string bytes = "RGB planes of one picture";
    const auto size = static_cast<std::uint32_t>(bytes.size());
    struct Case {
        const char* name;
        std::vector<Reply> replies;
        std::uint32_t result;
        std::size_t calls;
    };
    // The text has 25 bytes, so the second case takes 20; its second reply is there so that
    // another call would be answered and show up as 2 calls where 1 is expected.
    const Case cases[] = {
        {"all at once", {{0, size}}, 0, 1},
        {"fewer bytes, then none", {{0, size - 5}, {0, 0}}, kDiskFullError, 1},
        {"no byte", {{0, 0}, {0, 0}}, kDiskFullError, 1},
        {"the system's error", {{112, 0}}, 112, 1},
        {"an error with bytes taken", {{5, 3}}, 5, 1},
    };
    for (const Case& c : cases) {
        ScriptedWrite system{c.replies};
        EXPECT_EQ(WriteAll(bytes.data(), bytes.size(), system.Call()), c.result) << c.name;
        EXPECT_EQ(system.counts.size(), c.calls) << c.name;
        EXPECT_EQ(system.counts.front(), size) << c.name;
    }
}

TEST(WriteAll, NothingToWriteCallsNothing) {
    ScriptedWrite system;
    EXPECT_EQ(WriteAll("", 0, system.Call()), 0u);
    EXPECT_TRUE(system.counts.empty());
}

}  // namespace
