#pragma once
#include <string>
#include <vector>

#include "app/InstallLog.h"

// Keeps every log line in order.
class RecordingLog : public LogSink {
public:
    void WriteLine(const std::string& utf8) override { lines.push_back(utf8); }
    std::vector<std::string> lines;
};
