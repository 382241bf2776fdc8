#pragma once

#include "utils/medidor_leitura_unit.h"

#include <QtGlobal>

namespace dromik {

class Api;
class Camera;
class EstadosDeTela;
class Impressora;
class SeletorDeArquivos;
class SessaoUsuario;
class SettingsController;
class UiPort;

// The process-wide pieces a model works with, handed to it as one value: the REST client, the user's
// session, the UI port, the settings, what screens keep between visits, the printer, the camera and the file
// dialogs, the application's system id and the clock. The start-up builds the process's once; tests build their
// own with fakes. There is always a client: where no back end is wanted (the QML load test, previews) it is one
// whose addresses refuse connections, so a model never asks whether it has one.
struct Servicos {
    Api *api = nullptr;
    SessaoUsuario *sessao = nullptr;
    UiPort *ui = nullptr;
    SettingsController *settings = nullptr;
    EstadosDeTela *estados = nullptr;
    Impressora *impressora = nullptr;
    Camera *camera = nullptr;
    SeletorDeArquivos *arquivos = nullptr;
    qint64 idSistema = 0; // QV_SYSTEM_ID
    // Milliseconds of a monotonic clock.
    MedidorLeituraUnit::Relogio relogio = MedidorLeituraUnit::relogioMonotonico();

    // The client, for a model to hold.
    [[nodiscard]] Api &cliente() const
    {
        Q_ASSERT_X(api, "Servicos::cliente", "a model is made without a client");
        return *api;
    }

    // The process's, as the start-up published them (all empty before). Only for the constructors QML
    // calls: everything else is handed its services.
    [[nodiscard]] static const Servicos &doProcesso();
    static void publicar(Servicos servicos);
};

} // namespace dromik
