#pragma once

// The services a model under test is handed: the test's client with its session, the fakes of the test,
// the application's system id of the tests (12) and the steady clock unless the test sets its own.

#include "api/api.h"
#include "servicos.h"

namespace dromik::testing {

inline Servicos servicosDeTeste(Api *api, UiPort *ui = nullptr, SettingsController *settings = nullptr)
{
    return Servicos{
        .api = api, .sessao = api ? &api->sessao() : nullptr, .ui = ui, .settings = settings, .idSistema = 12};
}

} // namespace dromik::testing
