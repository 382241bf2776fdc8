#pragma once

// What a model's test stands on: a fake back end, a client against it with a session, the recording UI
// port and the process's settings, back in Portuguese and light at the start and at the end of each test.
// One per test function, made in init() before the model and dropped after it.

#include "api_de_teste.h"
#include "esperas.h"
#include "fake_camera.h"
#include "fake_impressora.h"
#include "fake_seletor_de_arquivos.h"
#include "fake_ui_port.h"
#include "servicos_de_teste.h"
#include "session_fixture.h"

#include <QStringList>

#include <string_view>
#include <vector>

namespace dromik::testing {

using fake::jsonReply;
using fake::textReply;

struct AmbienteDeModelo {
    struct Opcoes {
        bool logado = true; // a token in place, as after a login
        bool servidorAlcancavel = true; // false: the client's addresses refuse connections
    };

    AmbienteDeModelo()
        : AmbienteDeModelo(Opcoes{})
    { }
    explicit AmbienteDeModelo(Opcoes opcoes)
        : cliente(opcoes.servidorAlcancavel ? QString::fromStdString(servidor.baseUrl()) : closedBase(), opcoes.logado)
    {
        reiniciarConfiguracoes();
    }
    ~AmbienteDeModelo() { reiniciarConfiguracoes(); }

    AmbienteDeModelo(const AmbienteDeModelo &) = delete;
    AmbienteDeModelo &operator=(const AmbienteDeModelo &) = delete;

    // The services a model under test is handed: this client, its session, this UI port, the settings and
    // the recording printer, camera and file dialogs.
    [[nodiscard]] Servicos servicos()
    {
        Servicos servicos = servicosDeTeste(&cliente.api, &ui, &settings);
        servicos.impressora = &impressora;
        servicos.camera = &camera;
        servicos.arquivos = &arquivos;
        return servicos;
    }

    // A session of this user, as after a login.
    void entrar(const QString &nome, const QString &username = {})
    {
        LoginCompletoV3 dados = sessaoVazia();
        dados.usuario.nome = nome;
        dados.usuario.username = username;
        cliente.sessao.abrir(dados);
    }

    // What reached the back end at this undecoded path, in arrival order.
    [[nodiscard]] std::vector<fake::RecordedRequest> pedidos(std::string_view caminho) const
    {
        std::vector<fake::RecordedRequest> achados;
        for (fake::RecordedRequest &r : servidor.requests()) {
            if (r.path() == caminho)
                achados.push_back(std::move(r));
        }
        return achados;
    }

    // The bodies sent with this method to this undecoded path, as text, in arrival order.
    [[nodiscard]] QStringList corpos(std::string_view metodo, std::string_view caminho) const
    {
        QStringList textos;
        for (const fake::RecordedRequest &r : pedidos(caminho)) {
            if (r.method == metodo)
                textos << QString::fromStdString(r.body);
        }
        return textos;
    }

    // The paths of the requests the client has sent and whose answer it has not yet taken in. Empty: every answer
    // has been handled, the steps it set off included (the caller resumes as the call ends, before the event
    // loop runs again).
    [[nodiscard]] QStringList pedidosNoAr() const { return cliente.chamadas.noAr(); }

    void reiniciarConfiguracoes()
    {
        settings.changeLocale(QStringLiteral("pt"));
        settings.updateTheme(false);
    }

    fake::FakeBackend servidor;
    SettingsController &settings = configuracoesDoProcesso();
    ApiDeTeste cliente;
    FakeUiPort ui;
    FakeImpressora impressora;
    FakeCamera camera;
    FakeSeletorDeArquivos arquivos;
};

} // namespace dromik::testing
