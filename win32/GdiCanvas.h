#pragma once
#include "win32/Win32.h"

#include <optional>

#include "seams/Drawing.h"
#include "win32/Handles.h"

// A context for one drawing call: the client area's common one, or one its owner lends (a paint
// request's). Whatever it selected is put back before it goes, so no pen, font or brush stays
// selected past the call.
class GdiCanvas : public Canvas {
public:
    explicit GdiCanvas(HWND window) : own_(std::in_place, window), dc_(own_->Get()) {}
    explicit GdiCanvas(HDC lent) : dc_(lent) {}
    ~GdiCanvas() override;

    bool Valid() const { return dc_ != nullptr; }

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

    std::optional<WindowDc> own_;
    HDC dc_;
    HGDIOBJ originalPen_ = nullptr;
    HGDIOBJ originalFont_ = nullptr;
    HGDIOBJ originalBrush_ = nullptr;
};
