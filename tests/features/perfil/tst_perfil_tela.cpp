// The profile screen over its model, opened on the program's window with a clerk logged in: what it shows of
// the session, and that what is typed on its fields is what the save sends.
#include "support/cena_de_tela.h"
#include "support/programa_de_testes.h"

#include <QPointer>
#include <QTest>

#include <nlohmann/json.hpp>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Opens the profile page in a CenaDeTela and works it through window input, then reads the result
// from the fake server and from the page's own items. One ProcessoDeTela serves the whole class,
// so the scripted reply is set once and only the recorded requests are cleared between tests.
const std::string caminho = "/login/api/Usuario/AtualizarPerfilPreferencias";

} // namespace

class TestPerfilTela : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ProcessoDeTela> m_processo;

    // Returns false when the page has no such field, so the caller's QVERIFY fails at the line
    // naming it.
    static bool digitarEm(CenaDeTela &cena, const QString &campo, const QString &texto)
    {
        QPointer<QQuickItem> input = cena.item(campo);
        if (!input)
            return false;
        digitarNoCampo(cena.janela.window, input, texto);
        return true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_processo = std::make_unique<ProcessoDeTela>();
        m_processo->servidor.setReply("PUT", caminho, fake::jsonReply("true"));
    }

    // The server is shared, so without this a request from an earlier test could satisfy the wait
    // for lastRequest.
    void init() { m_processo->servidor.clearRequests(); }

    void showsTheClerkLoggedIn()
    {
        CenaDeTela cena(u"perfil/Perfil"_s);
        QVERIFY(cena.aberta());
        QVERIFY(acharPorTexto(cena.pagina, u"Ana Souza"_s));
        QVERIFY(acharPorTexto(cena.pagina, u"ana.souza"_s));
        QVERIFY(acharPorTexto(cena.pagina, u"ana.souza@terminal.test"_s));
    }

    void saveSendsWhatWasTyped()
    {
        CenaDeTela cena(u"perfil/Perfil"_s);
        QVERIFY(cena.aberta());
        QVERIFY(digitarEm(cena, u"senhaAtual"_s, u"velha"_s));
        QVERIFY(digitarEm(cena, u"novaSenha"_s, u"Abcdef1!"_s));
        QVERIFY(digitarEm(cena, u"repetirSenha"_s, u"Abcdef1!"_s));
        QPointer<QQuickItem> salvar = cena.item(u"salvar"_s);
        QVERIFY(salvar);
        // The click goes to a point of the window, so the button has to be in view first.
        trazerParaATela(salvar);
        clicar(cena.janela.window, salvar);

        // The click only starts the save; the request arrives later, while the event loop runs.
        QTRY_VERIFY(m_processo->servidor.lastRequest().has_value());
        const auto pedido = m_processo->servidor.lastRequest();
        QCOMPARE(pedido->method, "PUT");
        QCOMPARE(pedido->path(), caminho);
        // Parsed rather than compared as text, so key order does not matter here; at() throws if a
        // key is absent.
        const auto corpo = nlohmann::json::parse(pedido->body);
        QCOMPARE(corpo.at("idUsuario").get<int>(), 42);
        QCOMPARE(corpo.at("changePassword").get<bool>(), true);
        QCOMPARE(corpo.at("senhaAtual").get<std::string>(), "dmVsaGE="); // "velha"
        QCOMPARE(corpo.at("senhaNova").get<std::string>(), "QWJjZGVmMSE="); // "Abcdef1!"
        // The fields are emptied once the server took the change.
        QTRY_COMPARE(cena.item(u"senhaAtual"_s)->property("text").toString(), QString());
    }
};

DROMIK_TEST_MAIN(TestPerfilTela)
#include "tst_perfil_tela.moc"
