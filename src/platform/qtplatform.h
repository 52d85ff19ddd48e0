#pragma once

#include "platform/browserlaunch.h"
#include "platform/platform.h"

class QWidget;

// The real platform: Qt's message boxes, file and font dialogs, clipboard and desktop services.
class QtPlatform : public Platform
{
public:
    Answer askYesNoCancel(const QString &caption, const QString &text) override;
    Answer askYesNo(const QString &caption, const QString &text) override;
    void reportError(const QString &caption, const QString &text) override;
    std::optional<QString> chooseFile(const FileDialogRequest &request) override;
    std::optional<FontChoice> chooseFont(const FontChoice &initial) override;
    QString clipboardText() const override;
    bool clipboardHasText() const override;
    void setClipboardText(const QString &text) override;
    bool openWithDesktop(const QString &path) override;
    bool openUrlInBrowser(const QUrl &url) override;

private:
    // What the desktop says about browsers, asked at the first F12 only: asking takes up to a few
    // seconds, and the desktop's choices do not change while the editor runs.
    std::optional<BrowserFacts> m_browserFacts;
};
