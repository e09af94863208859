#pragma once

#include <QMainWindow>

#include <functional>

// The contract of every modeless tool window (calculator, polygon, graph, palette,
// TextBoard): the main window creates it on first use and calls present() at every
// launch; the first showing centres it on the screen, every launch brings it to the
// front. Its close box unloads it: unload() runs, then `closed` is emitted, and the
// main window decides whether the object is destroyed (it then opens afresh) or kept.
// Ctrl+W closes it as its close box does, or as its Exit does where it has one.
// Windows without menus put their controls on a plain central widget.

namespace geo {

class ToolWindow : public QMainWindow {
    Q_OBJECT
public:
    // Fixed border, title, system menu, minimise and close box; `resizable` adds the
    // maximise box and a sizing border.
    explicit ToolWindow(QWidget* parent, bool resizable = false);

    // Shows the window modeless, in front (centred the first time it shows after
    // creation or after its close box).
    void present();

    // Before the program ends: when the window holds work that has not been saved, shows
    // the window and asks whether to save it (Save, Discard, Cancel). True when the program
    // may end: nothing unsaved, the work saved, or discarded. False for Cancel and for a
    // save that did not happen (its dialog cancelled, or the save failed).
    bool settleUnsavedWork();

signals:
    // The close box closed the window.
    void closed();

protected:
    // For a window with an Exit (it hides the window, keeping its content): Ctrl+W runs
    // that instead of the close box, so a stray key loses nothing.
    void setCloseKeyExits(std::function<void()> exit);
    void closeEvent(QCloseEvent* event) override;
    // What the close box discards, for a window that stays alive (default nothing).
    virtual void unload() {}
    // Work that would be lost with the window (default none): changed since it was last
    // saved, and not empty.
    virtual bool hasUnsavedWork() const { return false; }
    // Saves that work through the window's own save path, asking for a file when it has none;
    // false when it was not saved.
    virtual bool saveWork() { return true; }
    // The question asked about the work before the program ends.
    virtual QString unsavedWorkQuestion() const { return {}; }

private:
    bool everShown_ = false;
    std::function<void()> exit_;
};

} // namespace geo
