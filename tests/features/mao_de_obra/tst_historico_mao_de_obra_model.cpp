// The labour history's model with the labour model's picker, the fake back end and the recording UI port:
// the search allowed once both pickers closed, the range's checks and the range sent as picked.
#include "historico_mao_de_obra_model.h"
#include "mao_de_obra_model.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"
#include "support/temporizador_manual.h"

#include <QTest>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

const char *const intervaloPath = "/relatorios/api/SolicitacaoMaoDeObra/getAllRange";

const std::string doisPedidos = R"([{"id":91,"re":"100234","nome":"JOÃO","dtinicio":"2024-03-05T07:00:00"},)"
                                R"({"id":92,"re":"100235","nome":"MARIA","dtinicio":"2024-03-05T08:00:00"}])";

} // namespace

class TestHistoricoMaoDeObraModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<MaoDeObraModel> m_maoDeObra;
    std::unique_ptr<HistoricoMaoDeObraModel> m_model;

    // Each picker opened and answered with the date, or cancelled for an empty one.
    void escolher(const QString &inicio, const QString &fim)
    {
        const qsizetype abertos = m_amb->ui.propriedadesDialogo.size();
        m_amb->ui.valoresDialogo.push_back(inicio.isEmpty() ? QVariant() : QVariant(inicio));
        m_amb->ui.valoresDialogo.push_back(fim.isEmpty() ? QVariant() : QVariant(fim));
        m_model->escolherDataInicio();
        QTRY_COMPARE(m_amb->ui.propriedadesDialogo.size(), abertos + 1);
        m_model->escolherDataFim();
        QTRY_COMPARE(m_amb->ui.propriedadesDialogo.size(), abertos + 2);
        QTRY_VERIFY(m_model->podeBuscar());
        QCOMPARE(m_model->dataInicioTexto(), inicio);
        QCOMPARE(m_model->dataFimTexto(), fim);
    }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_maoDeObra = std::make_unique<MaoDeObraModel>(m_amb->servicos(), std::make_unique<TemporizadorManual>());
        m_model = std::make_unique<HistoricoMaoDeObraModel>(m_amb->servicos(), m_maoDeObra.get());
        m_amb->servidor.setReply("GET", intervaloPath, jsonReply(doisPedidos));
    }

    void cleanup()
    {
        m_model.reset();
        m_maoDeObra.reset();
        m_amb.reset();
    }

    // The search waits until each picker was opened and closed, whatever came of it.
    void theSearchWaitsForBothPickers()
    {
        QVERIFY(!m_model->podeBuscar());
        m_amb->ui.valoresDialogo.push_back(u"2024-03-01"_s);
        m_model->escolherDataInicio();
        QTRY_COMPARE(m_model->dataInicioTexto(), u"2024-03-01"_s);
        QVERIFY(!m_model->podeBuscar());
        m_model->escolherDataFim(); // cancelled
        QTRY_VERIFY(m_model->podeBuscar());
        QCOMPARE(m_model->dataFimTexto(), QString());
        QCOMPARE(m_amb->ui.propriedadesDialogo.at(0).value(u"titulo"_s).toString(), u"Data de início"_s);
        QCOMPARE(m_amb->ui.propriedadesDialogo.at(1).value(u"titulo"_s).toString(), u"Data Fim"_s);

        // A cancelled picker empties a field that held a date.
        m_model->escolherDataInicio();
        QTRY_COMPARE(m_model->dataInicioTexto(), QString());
    }

    // The checks in order, each with its red toast and nothing sent; equal days pass and go as picked.
    void theRangeIsChecked_data()
    {
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QString>("toast"); // empty: sent

        QTest::newRow("start cancelled") << QString() << u"2024-03-05"_s << u"Selecione uma data início válida."_s;
        QTest::newRow("end cancelled") << u"2024-03-05"_s << QString() << u"Selecione uma data fim válida."_s;
        QTest::newRow("start after end") << u"2024-03-10"_s << u"2024-03-01"_s
                                         << u"Selecione uma data início anterior a data de fim."_s;
        QTest::newRow("the same day") << u"2024-03-05"_s << u"2024-03-05"_s << QString();
        QTest::newRow("across a year") << u"2023-12-30"_s << u"2024-01-02"_s << QString();
    }

    void theRangeIsChecked()
    {
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(QString, toast);

        escolher(inicio, fim);
        aguardar(m_model->searchOnTap());
        const auto pedidos = m_amb->pedidos(intervaloPath);
        if (!toast.isEmpty()) {
            QCOMPARE(m_amb->ui.toastsPorCor(), QStringList{u"vermelho 4000: "_s + toast});
            QVERIFY(pedidos.empty());
            QVERIFY(m_model->resultados().isEmpty());
            return;
        }
        QVERIFY(m_amb->ui.toasts.isEmpty());
        QCOMPARE(pedidos.size(), size_t(1));
        QCOMPARE(QString::fromStdString(pedidos.at(0).query()), u"dtInicial="_s + inicio + u"&dtFinal="_s + fim);
        QCOMPARE(m_model->resultados().size(), 2);
        QCOMPARE(m_model->resultados().at(1).re, u"100235"_s);
    }

    // A refused check keeps the results on screen; a range without requests empties them (the hint shows).
    void theResultsFollowTheLastSearch()
    {
        escolher(u"2024-03-05"_s, u"2024-03-05"_s);
        m_model->buscar();
        QTRY_COMPARE(m_model->resultados().size(), 2);

        escolher(u"2024-03-06"_s, u"2024-03-01"_s);
        aguardar(m_model->searchOnTap());
        QCOMPARE(m_model->resultados().size(), 2);

        m_amb->servidor.setReply("GET", intervaloPath, jsonReply("[]"));
        escolher(u"2024-04-01"_s, u"2024-04-02"_s);
        aguardar(m_model->searchOnTap());
        QVERIFY(m_model->resultados().isEmpty());
    }

    // An answer for a range changed while it travelled is dropped.
    void aLateAnswerIsDropped()
    {
        auto segura = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("GET", intervaloPath, fake::heldUntilReleased(jsonReply(doisPedidos), segura));
        escolher(u"2024-03-05"_s, u"2024-03-05"_s);
        m_model->buscar();
        QTRY_COMPARE(m_amb->pedidos(intervaloPath).size(), size_t(1));
        m_amb->ui.valoresDialogo.push_back(u"2024-03-04"_s);
        m_model->escolherDataInicio();
        QTRY_COMPARE(m_model->dataInicioTexto(), u"2024-03-04"_s);
        segura->release();
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty());
        QVERIFY(m_model->resultados().isEmpty());
    }
};

DROMIK_TEST_MAIN(TestHistoricoMaoDeObraModel)
#include "tst_historico_mao_de_obra_model.moc"
