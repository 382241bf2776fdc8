#pragma once

// A feature's screen in the program's window, opened straight (no log-in screen, no menu) as a clerk who has
// logged in sees it, against a fake back end whose answers the test scripts. Between a model's tests and the
// end-to-end tests: the screen's QML over its real model, with the process's services and the window's
// dialogs, toasts and navigator.

#include "class/sessao_usuario.h"
#include "fake_backend.h"
#include "routes/rota.h"
#include "servicos.h"
#include "support/enderecos_de_teste.h"
#include "support/qml_environment.h"
#include "support/quick_helpers.h"
#include "support/session_fixture.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QStringList>
#include <QTest>

#include <memory>

namespace dromik::testing {

// The process of a screen test program, made once in initTestCase: the fake back end, the process set up
// against it as the program sets itself up, and a clerk logged in with these resource keys of the tests'
// system (the session the menu and the screens read).
struct ProcessoDeTela {
    explicit ProcessoDeTela(const QStringList &chaves = {})
        : env(std::make_unique<QmlEnvironment>(envEm(QString::fromStdString(servidor.baseUrl()))))
    {
        SessaoUsuario &sessao = *Servicos::doProcesso().sessao;
        sessao.receberToken(TokenV3{.usertoken = UsertokenV3{.token = QStringLiteral("tok.en.x"), .expiration = {}}});
        LoginCompletoV3 dados = sessaoVazia();
        dados.usuario.id = 42;
        dados.usuario.nome = QStringLiteral("Ana Souza");
        dados.usuario.username = QStringLiteral("ana.souza");
        dados.usuario.email = QStringLiteral("ana.souza@terminal.test");
        dados.usuario.sistemas = {sistema(Servicos::doProcesso().idSistema, chaves)};
        sessao.abrir(dados);
    }

    fake::FakeBackend servidor;
    std::unique_ptr<QmlEnvironment> env;
};

// One screen, "<feature>/<File>" as the route table names it, alone on the window's navigator at a clerk's
// window size. One per test function: every test starts from a screen just opened.
struct CenaDeTela {
    explicit CenaDeTela(const QString &tela, QSize tamanho = {480, 800})
    {
        if (!janela.window)
            return;
        janela.window->resize(tamanho);
        Servicos::doProcesso().ui->reiniciar(paginaDe(tela));
    }

    // Shown, active, and the screen on the navigator; false if the window or the page did not load.
    [[nodiscard]] bool aberta()
    {
        if (!janela.exposta())
            return false;
        QQuickItem *navegador = acharPorNome(janela.window->contentItem(), QStringLiteral("navigator"));
        return navegador && QTest::qWaitFor([&] {
                   pagina = navegador->property("currentItem").value<QQuickItem *>();
                   return pagina && pagina->isVisible() && pagina->width() > 0;
               });
    }

    // An item of the screen by its objectName (hidden ones included).
    [[nodiscard]] QQuickItem *item(const QString &nome) const
    {
        return pagina ? acharEntreTodos(pagina, [&](QQuickItem *i) { return i->objectName() == nome; }) : nullptr;
    }

    JanelaDoPrograma janela;
    QQuickItem *pagina = nullptr;
};

} // namespace dromik::testing
