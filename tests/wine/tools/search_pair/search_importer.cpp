// A library that imports search_import.dll, as a system library imports others.
extern "C" __declspec(dllimport) int SearchImportAnswer();
extern "C" __declspec(dllexport) int SearchImporterAnswer() { return SearchImportAnswer(); }
