// The tally's writes that outlive their screen, against the sandbox, one row each: the first screen's write is
// held and the screen left, a second screen opened on the same trip, the clerk acts there, the write released.
// The second screen waits for what is out on the trip before it loads or writes, so every write goes once, in
// order, and the second screen shows what the first one's operation made.
#include "encoste_multiencoste_tela.h"
#include "paralisacao_tally.h"
#include "posicionamento_tela.h"
#include "sandbox.h"
#include "sandbox_seed.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"

#include <QTest>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

const ModalModel ferroviario{.id = 1, .descricao = u"FERROVIARIO"_s};

ViagemTallyModel trem(qint64 id)
{
    ViagemTallyModel v;
    v.id = id;
    v.numviagem = u"TREM-"_s + QString::number(id);
    return v;
}

QCoro::Task<> semPausa(std::chrono::milliseconds)
{
    co_return;
}

// A screen of the row: opened, then the clerk's press.
class Tela
{
public:
    virtual ~Tela() = default;
    virtual void abrir() = 0;
    // The first screen's press, once it has loaded.
    virtual void agir() = 0;
    // The second screen's press, made at once, while the first one's write is still out.
    virtual void agirNaEspera() = 0;
    // The clerk goes on once the second screen shows what it waited for (a second tap, a form to fill...).
    virtual void depois() { }
    // What the screen shows at the end, for the row to check.
    [[nodiscard]] virtual QString mostra() const = 0;
};

class TelaPosicionamento : public Tela
{
public:
    explicit TelaPosicionamento(AmbienteDeModelo &amb)
        : m_tela(amb.servicos())
    {
        m_tela.setAgora([] { return QDateTime(QDate(2026, 3, 7), QTime(6, 0, 30)); });
        m_tela.setEscolha(ferroviario, trem(601));
    }

    void abrir() override { m_tela.abrir(); }
    void agir() override
    {
        QTRY_VERIFY(m_tela.carregado());
        m_tela.posicionar();
    }
    // A tap while the lookup waits only looks again: the clerk taps once it shows.
    void agirNaEspera() override { m_tela.posicionar(); }
    void depois() override
    {
        QTRY_VERIFY(m_tela.carregado() && m_tela.pronto());
        m_tela.posicionar();
    }
    [[nodiscard]] QString mostra() const override { return m_tela.textoData(); }

private:
    PosicionamentoTela m_tela;
};

class TelaParalisacao : public Tela
{
public:
    explicit TelaParalisacao(AmbienteDeModelo &amb)
        : m_tela(amb.servicos())
    {
        m_tela.setRelogio([] { return IsoDateTime::fromQDateTime(QDateTime(QDate(2026, 3, 7), QTime(7, 0))); });
        m_tela.setPausa(&semPausa);
        m_tela.setEscolha(ferroviario, trem(606));
    }

    void abrir() override { m_tela.abrir(); }
    // START with MANOBRA ENTRE ENCOSTES.
    void agir() override
    {
        QTRY_VERIFY(!m_tela.carregandoMotivos());
        m_tela.motivos()->escolher(1);
        m_tela.iniciar();
    }
    // START while the screen waits: it decides once the first START has ended, on the stoppage then open.
    void agirNaEspera() override { m_tela.iniciar(); }
    [[nodiscard]] QString mostra() const override
    {
        const std::optional<MotivoParalisacaoModel> &motivo = m_tela.motivos()->motivo();
        return (motivo ? motivo->descricao : u"-"_s) + u" / "_s + m_tela.responsavel();
    }

private:
    ParalisacaoTally m_tela;
};

class TelaEncosteMultiencoste : public Tela
{
public:
    explicit TelaEncosteMultiencoste(AmbienteDeModelo &amb)
        : m_tela(amb.servicos())
    {
        m_tela.setEscolha(ferroviario, trem(613));
    }

    void abrir() override { m_tela.abrir(); }
    // "Insertar Atraque", the first free wagon, sent.
    void agir() override
    {
        QTRY_VERIFY(!m_tela.processando());
        m_tela.novoEncoste();
        depois();
    }
    // The form asked for while the list waits opens once it is read again.
    void agirNaEspera() override { m_tela.novoEncoste(); }
    void depois() override
    {
        QTRY_VERIFY(m_tela.modoFormulario() && !m_tela.processando());
        m_tela.escolherVagoes({0});
        m_tela.verifyAllCampos();
    }
    [[nodiscard]] QString mostra() const override { return QString::number(m_tela.seqFormulario()); }

private:
    EncosteMultiencosteTela m_tela;
};

struct Caso {
    std::function<std::unique_ptr<Tela>(AmbienteDeModelo &)> montar;
    std::string retida; // the path whose write is held
    QStringList escritas; // every write, in order: method and path
    QString mostrado; // what the second screen shows at the end
    const char *chave = nullptr; // a key of the held path's bodies, and its value in each, in order
    QStringList valores;
};

} // namespace

Q_DECLARE_METATYPE(Caso)

class TestOperacoesEmCursoTally : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<sandbox::Sandbox> m_sandbox;

    [[nodiscard]] QStringList escritas() const
    {
        QStringList feitas;
        for (const fake::RecordedRequest &r : m_amb->servidor.requests()) {
            if (r.method != "GET")
                feitas << QString::fromStdString(r.method + " " + r.path());
        }
        return feitas;
    }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_amb->entrar(u"Operador Sandbox"_s, u"operador"_s);
        m_sandbox = std::make_unique<sandbox::Sandbox>(sandbox::loadSeed(DROMIK_SANDBOX_SEED));
    }

    void cleanup()
    {
        m_amb.reset();
        m_sandbox.reset();
    }

    void aSecondScreenWaitsForTheFirstOnesWrite_data()
    {
        QTest::addColumn<Caso>("caso");

        QTest::newRow("first positioning") << Caso{
            [](AmbienteDeModelo &amb) { return std::make_unique<TelaPosicionamento>(amb); },
            "/recebimentocrud/api/Posicionamento",
            {u"POST /recebimentocrud/api/Posicionamento"_s, u"PUT /recebimentocrud/api/Viagem/ViagemOperacaoUpd"_s,
             u"POST /recebimentocrud/api/Encoste"_s, u"POST /recebimentocrud/api/Posicionamento"_s},
            u"07/03/2026 06:00"_s};
        // The second START finds the first one's stoppage open: shown with its own reason, and no second one.
        QTest::newRow("stoppage start") << Caso{
            [](AmbienteDeModelo &amb) { return std::make_unique<TelaParalisacao>(amb); },
            "/recebimentocrud/api/Paralisacao",
            {u"POST /recebimentocrud/api/Paralisacao"_s, u"PUT /recebimentocrud/api/Encoste"_s},
            u"MANOBRA ENTRE ENCOSTES / FERROVIA"_s};
        QTest::newRow("multi-berth insert")
            << Caso{[](AmbienteDeModelo &amb) { return std::make_unique<TelaEncosteMultiencoste>(amb); },
                    "/recebimentocrud/api/TallyMultiencoste/Encoste",
                    {u"POST /recebimentocrud/api/TallyMultiencoste/Encoste"_s,
                     u"POST /recebimentocrud/api/TallyMultiencoste/Encoste"_s},
                    u"5"_s,
                    "seqencoste",
                    {u"3"_s, u"4"_s}};
    }

    void aSecondScreenWaitsForTheFirstOnesWrite()
    {
        QFETCH(Caso, caso);
        auto segura = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setHandler(
            [box = m_sandbox.get(), segura, retida = caso.retida](const fake::RecordedRequest &r) {
                fake::ScriptedReply resposta = box->answer(r);
                return r.method != "GET" && r.path() == retida ? fake::heldUntilReleased(std::move(resposta), segura)
                                                               : resposta;
            });

        std::unique_ptr<Tela> primeira = caso.montar(*m_amb);
        primeira->abrir();
        primeira->agir();
        QTRY_COMPARE(escritas(), caso.escritas.mid(0, 1));
        primeira.reset(); // the clerk leaves with the write out

        std::unique_ptr<Tela> segunda = caso.montar(*m_amb);
        segunda->abrir();
        segunda->agirNaEspera();
        segura->release();
        segunda->depois();
        QTRY_COMPARE(escritas(), caso.escritas);
        QTRY_COMPARE(segunda->mostra(), caso.mostrado);
        QTRY_COMPARE(m_amb->pedidosNoAr(), QStringList());
        QCOMPARE(escritas(), caso.escritas);
        if (caso.chave) {
            QStringList valores;
            for (const QString &corpo : m_amb->corpos("POST", caso.retida))
                valores << QString::fromStdString(
                    nlohmann::ordered_json::parse(corpo.toStdString()).at(caso.chave).dump());
            QCOMPARE(valores, caso.valores);
        }
    }
};

DROMIK_TEST_GUILESS_MAIN(TestOperacoesEmCursoTally)
#include "tst_operacoes_em_curso_tally.moc"
