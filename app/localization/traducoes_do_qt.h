#pragma once

#include <QObject>
#include <QPointer>
#include <QTranslator>

#include <memory>

namespace dromik {

class SettingsController;

// Qt's own texts (the system's file dialogs, their questions and buttons) in the session's language: the
// translations that come with Qt, installed on the application for the language the settings hold, and
// changed with it. English needs none.
class TraducoesDoQt : public QObject
{
    Q_OBJECT

public:
    explicit TraducoesDoQt(SettingsController *settings, QObject *parent = nullptr);
    ~TraducoesDoQt() override;

    // The file the current language's translations came from; empty for English, or when Qt's translations
    // are not installed.
    [[nodiscard]] QString arquivo() const;

private:
    void aplicar();

    QPointer<SettingsController> m_settings;
    std::unique_ptr<QTranslator> m_tradutor;
};

} // namespace dromik
