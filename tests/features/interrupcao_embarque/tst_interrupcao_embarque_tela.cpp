// The interruption screen on the program's window with a clerk logged in: a first load that fails says so
// with its retry, and the retry asks again.
#include "support/cena_de_tela.h"
#include "support/programa_de_testes.h"

#include <QPointer>
#include <QTest>

#include <algorithm>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

const char *const causas = "/planejador/api/CadastroCausa/cadastroCausaGetTodos";
const char *const viagens = "/planejador/api/CadastroViagem/GetViagemPeriodoOperacaoSimplificado";

} // namespace

class TestInterrupcaoEmbarqueTela : public QObject
{
    Q_OBJECT

private:
    // Created once in initTestCase, before the test slots run, and freed with the test object.
    std::unique_ptr<ProcessoDeTela> m_processo;

private Q_SLOTS:
    void initTestCase() { m_processo = std::make_unique<ProcessoDeTela>(); }

    void aFailedFirstLoadOffersItsRetry()
    {
        fake::FakeBackend &servidor = m_processo->servidor;
        // Replies are in place before the scene opens, so the first load meets them. The trips
        // answer 500 while the causes succeed, which leaves the trips as the one failing request.
        servidor.setReply("GET", viagens, fake::textReply("Planejador fora do ar", 500));
        servidor.setReply("GET", causas, fake::jsonReply(R"([{"id":3,"grupo":"Clima","descricao":"Chuva"}])"));
        CenaDeTela cena(u"interrupcao_embarque/InterrupcaoEmbarque"_s);
        QVERIFY(cena.aberta());

        // Polled, since the failure shows only after the reply arrives; the null check guards
        // isVisible() while the item cannot be found.
        QTRY_VERIFY(cena.item(u"falhaCarregar"_s) && cena.item(u"falhaCarregar"_s)->isVisible());
        QVERIFY(acharPorTexto(cena.pagina, u"Falha ao carregar os dados."_s));
        fotografar(cena.janela.window, u"interrupcao-falha-ao-carregar"_s);

        // Swapped before the click, so that the retry gets a trip instead of the 500.
        servidor.setReply("GET", viagens,
                          fake::jsonReply(R"([{"id":95,"descricaonavio":"MV Aurora Austral","numero":"095/26"}])"));
        QPointer<QQuickItem> tentar = acharPorTexto(cena.item(u"falhaCarregar"_s), u"Tentar de novo"_s);
        QVERIFY(tentar);
        clicar(cena.janela.window, tentar);
        // Reads the request log afresh on each call, because QTRY_COMPARE evaluates it repeatedly;
        // requests for causes are not counted.
        const auto pedidosDaLista = [&servidor] {
            const auto pedidos = servidor.requests();
            return std::count_if(pedidos.begin(), pedidos.end(), [](const auto &r) { return r.path() == viagens; });
        };
        QTRY_COMPARE(pedidosDaLista(), 2); // the first load and the retry
        // A second request reaching the server does not mean its reply was handled, so this waits
        // too.
        QTRY_VERIFY(!cena.item(u"falhaCarregar"_s)->isVisible());
    }
};

DROMIK_TEST_MAIN(TestInterrupcaoEmbarqueTela)
#include "tst_interrupcao_embarque_tela.moc"
