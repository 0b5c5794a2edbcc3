#pragma once
// A QGuiApplication for painting in a program that has none (the batch tool): made when the first
// picture is asked for, on the offscreen platform unless QT_QPA_PLATFORM names another.

#include <memory>

class QGuiApplication;

namespace hxr4c {

class GuiSession {
public:
    GuiSession();
    ~GuiSession();
    GuiSession(const GuiSession&) = delete;
    GuiSession& operator=(const GuiSession&) = delete;

private:
    int argc_ = 1;
    char name_[6] = "hxr4c";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;  // empty when one was already running
};

}  // namespace hxr4c
