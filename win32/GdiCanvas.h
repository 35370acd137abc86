#pragma once
#include "win32/Win32.h"

#include "seams/Drawing.h"
#include "win32/Handles.h"

// The client area's common context for one drawing call. Whatever it selected is put back
// before the context is released, so no pen, font or brush stays selected past the call.
class GdiCanvas : public Canvas {
public:
    explicit GdiCanvas(HWND window) : dc_(window) {}
    ~GdiCanvas() override;

    bool Valid() const { return dc_.Get() != nullptr; }

    void UsePen(const Pen& pen) override;
    void UseFont(const Font& font) override;
    void UseHollowBrush() override;
    void MovePenTo(int x, int y) override;
    void DrawLineTo(int x, int y) override;
    void StretchFrom(const Surface& source, const IntRect& from, const IntRect& to) override;
    void Fill(const IntRect& rect, const Brush& brush) override;
    void SetTransparentBackground() override;
    void SetTextAlignCentreTop() override;
    void SetTextColour(Colour colour) override;
    void PutText(int x, int y, const std::string& text) override;
    void DrawOval(const IntRect& bounds) override;

private:
    // Selects object, remembering in original what the first selection of its kind displaced.
    void Select(HGDIOBJ object, HGDIOBJ& original);

    WindowDc dc_;
    HGDIOBJ originalPen_ = nullptr;
    HGDIOBJ originalFont_ = nullptr;
    HGDIOBJ originalBrush_ = nullptr;
};
