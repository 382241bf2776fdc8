#pragma once

// The process set up as the program sets itself up before its first view: the shipped environment file in
// a data folder of its own, the flavor, the settings, the theme (with a preference store of its own, so a
// test never touches the user's), the UI port and the Material style. One per test program. With the shipped
// file, the screens' client is one whose addresses refuse connections: a screen that asks at opening fails
// at once, and no test reaches the real network.

#include "api/api.h"
#include "components/porta/qml_ui_port.h"
#include "theme/app_theme.h"

#include <QTemporaryDir>

#include <memory>

namespace dromik::testing {

class QmlEnvironment
{
public:
    QmlEnvironment();
    // With an environment file of the test's own (e.g. the addresses of a fake back end), whose addresses
    // the screens' client uses.
    explicit QmlEnvironment(const QByteArray &envFile);
    ~QmlEnvironment();

    [[nodiscard]] QString dataDir() const { return m_dir.path(); }
    [[nodiscard]] AppTheme &theme() { return *m_theme; }
    [[nodiscard]] QmlUiPort &ui() { return *m_ui; }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<AppTheme> m_theme;
    std::unique_ptr<QmlUiPort> m_ui;
    // The client published instead of the start-up's, and the start-up's, back in place at the end.
    std::unique_ptr<Api> m_clienteFechado;
    Api *m_clienteDoProcesso = nullptr;
};

} // namespace dromik::testing
