#pragma once

// The process set up as the program sets itself up before its first view: the shipped environment file in
// a data folder of its own, the flavor, the settings, the theme (with a preference store of its own, so a
// test never touches the user's), the UI port and the Material style. One per test program.

#include "components/qml_ui_port.h"
#include "theme/app_theme.h"

#include <QTemporaryDir>

#include <memory>

namespace dromik::testing {

class QmlEnvironment
{
public:
    QmlEnvironment();
    // With an environment file of the test's own (e.g. the addresses of a fake back end).
    explicit QmlEnvironment(const QByteArray &envFile);
    ~QmlEnvironment();

    [[nodiscard]] QString dataDir() const { return m_dir.path(); }
    [[nodiscard]] AppTheme &theme() { return *m_theme; }
    [[nodiscard]] QmlUiPort &ui() { return *m_ui; }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<AppTheme> m_theme;
    std::unique_ptr<QmlUiPort> m_ui;
};

} // namespace dromik::testing
