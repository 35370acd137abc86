// The floor the unattended install is measured against: a plain program that writes files of
// the install's sizes (84 pictures, 4 lists) into FOLDER with CreateFileW and WriteFile, and
// loads nothing beyond kernel32. Usage: floor_install FOLDER
#include <windows.h>

#include <cwchar>
#include <string>
#include <vector>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) return 4;
    const std::wstring folder = argv[1];
    const std::vector<char> picture(131328, 'p');
    const std::vector<char> list(336, 'o');
    for (int group = 0; group < 4; ++group) {
        for (int i = 0; i <= 21; ++i) {
            const bool isList = i == 21;
            wchar_t name[32];
            if (isList) {
                _snwprintf(name, 32, L"\\c%02d08.txt", 8 + group);
            } else {
                _snwprintf(name, 32, L"\\pi%04dtamo", 849 + 100 * group + i);
            }
            const std::vector<char>& data = isList ? list : picture;
            HANDLE file = CreateFileW((folder + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
            if (file == INVALID_HANDLE_VALUE) return 3;
            DWORD written = 0;
            const BOOL ok = WriteFile(file, data.data(), static_cast<DWORD>(data.size()), &written, nullptr);
            CloseHandle(file);
            if (!ok || written != data.size()) return 3;
        }
    }
    return 0;
}
