// The steps that complete an accepted write, against the fake back end with the recording UI port: they go
// out in order, one after the other; a refused one is logged and told in a red toast that names the
// operation, and the next one still goes; a step with nothing more to do ends the operation quietly.
#include "api/api_importacao.h"
#include "components/conclusao_da_operacao.h"
#include "support/captura_de_log.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"
#include "utils/carregado.h"

#include <QTest>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

const char *const primeiro = "/planejador/api/Importacao/RegistraDescarga/1/true";
const char *const segundo = "/planejador/api/Importacao/RegistraDescarga/2/true";

using Seguir = ConclusaoDaOperacao::Seguir;

// A step that registers the discharge of consignment `id` and then says `seguir`; with `semCarga`, a lookup it
// needs failed once the registration was answered.
ConclusaoDaOperacao::Passo registro(Api &api, qint64 id, Seguir seguir = Seguir::sim, bool semCarga = false)
{
    return {.nome = u"registration %1"_s.arg(id),
            .executar = [api = &api, id, seguir, semCarga]() -> QCoro::Task<Seguir> {
                const QString resposta = co_await api->importacao().RegistraDescargaImportacao(id);
                ConclusaoDaOperacao::exigirOk(resposta);
                if (semCarga)
                    throw FalhaDeCarga("the test's list");
                co_return seguir;
            }};
}

// The steps run as iniciar() runs them, with word of their end: until then a step that should not have run
// may still go out.
QCoro::Task<> ateOFim(QCoro::Task<> passos, bool *terminou)
{
    co_await std::move(passos);
    *terminou = true;
}

} // namespace

class TestConclusaoDaOperacao : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;

    [[nodiscard]] QStringList escritas() const
    {
        QStringList caminhos;
        for (const fake::RecordedRequest &r : m_amb->servidor.requests())
            caminhos << QString::fromStdString(r.path());
        return caminhos;
    }

private Q_SLOTS:
    void init() { m_amb = std::make_unique<AmbienteDeModelo>(); }
    void cleanup() { m_amb.reset(); }

    void theStepsGoInOrderAndARefusalIsToldByName_data()
    {
        QTest::addColumn<QString>("respostaDoPrimeiro"); // its status is 400 unless "OK"
        QTest::addColumn<bool>("primeiroPara"); // the first step has nothing more to do after it
        QTest::addColumn<bool>("semCarga"); // a lookup the first step needs fails
        QTest::addColumn<QStringList>("esperadas");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<int>("avisos"); // warning lines logged under dromik.conclusao

        const QStringList ambas{QString::fromLatin1(primeiro), QString::fromLatin1(segundo)};
        QTest::newRow("both accepted") << u"OK"_s << false << false << ambas << QStringList() << 0;
        QTest::newRow("the first refused, the second still goes")
            << u"Remessa bloqueada"_s << false << false << ambas
            << QStringList{u"vermelho 5000: Não foi possível concluir o registro de teste: Remessa bloqueada"_s} << 1;
        QTest::newRow("a lookup of the first failed: told in the clerk's words, the second still goes")
            << u"OK"_s << false << true << ambas
            << QStringList{u"vermelho 5000: Não foi possível concluir o registro de teste: Falha ao carregar os dados."_s}
            << 1;
        QTest::newRow("the first has nothing more to do")
            << u"OK"_s << true << false << QStringList{QString::fromLatin1(primeiro)} << QStringList() << 0;
    }

    void theStepsGoInOrderAndARefusalIsToldByName()
    {
        QFETCH(QString, respostaDoPrimeiro);
        QFETCH(bool, primeiroPara);
        QFETCH(bool, semCarga);
        QFETCH(QStringList, esperadas);
        QFETCH(QStringList, toasts);
        QFETCH(int, avisos);
        const int status = respostaDoPrimeiro == u"OK" ? 200 : 400;
        auto segura = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("POST", primeiro,
                                 fake::heldUntilReleased(textReply(respostaDoPrimeiro.toStdString(), status), segura));
        m_amb->servidor.setReply("POST", segundo, textReply("OK"));
        const CapturaDeLog log;

        bool terminou = false;
        auto passos
            = ateOFim(ConclusaoDaOperacao::executar(
                          &m_amb->cliente.api, &m_amb->ui, [] { return u"o registro de teste"_s; },
                          {registro(m_amb->cliente.api, 1, primeiroPara ? Seguir::parar : Seguir::sim, semCarga),
                           registro(m_amb->cliente.api, 2)}),
                      &terminou);
        // The second waits for the first's answer.
        QTRY_COMPARE(m_amb->pedidosNoAr(), QStringList{u"/planejador/api/Importacao/RegistraDescarga/1/true"_s});
        QTRY_COMPARE(escritas(), QStringList{QString::fromLatin1(primeiro)});
        segura->release();
        QTRY_VERIFY(terminou);
        QCOMPARE(escritas(), esperadas);
        QCOMPARE(m_amb->pedidosNoAr(), QStringList());

        QCOMPARE(m_amb->ui.toastsPorCor(), toasts);
        const QStringList falhas
            = log.linhas().filter(u"dromik.conclusao: o registro de teste - registration 1 failed"_s);
        QCOMPARE(falhas.size(), avisos);
    }
};

DROMIK_TEST_MAIN(TestConclusaoDaOperacao)

#include "tst_conclusao_da_operacao.moc"
