#pragma once
#include <string>

#include "seams/DialogWindow.h"

// One control of the dialog, named by its id and bound to the dialog's window once.
class DialogControl {
public:
    explicit DialogControl(int id) : id_(id) {}

    void Bind(DialogWindow& window) { window_ = &window; }
    int Id() const { return id_; }

    void SetText(const std::string& text) const { window_->SetControlText(id_, text); }
    void Show() const { window_->ShowControl(id_, true); }
    void Hide() const { window_->ShowControl(id_, false); }
    void Move(int x, int y) const { window_->MoveControl(id_, x, y); }  // size and stacking kept
    void Place(int x, int y, int width, int height) const { window_->PlaceControl(id_, x, y, width, height); }
    void Enable() const { window_->EnableControl(id_, true); }
    void Disable() const { window_->EnableControl(id_, false); }
    void Focus() const { window_->FocusControl(id_); }

private:
    DialogWindow* window_ = nullptr;
    int id_;
};
