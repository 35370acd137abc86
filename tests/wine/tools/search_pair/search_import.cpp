// Imported by search_importer.dll: the folder the system took it from shows where a library's
// own imports are looked for.
extern "C" __declspec(dllexport) int SearchImportAnswer() { return 42; }
