// The unit lookup sheet's model against the fake back end with the recording UI port: what the panel shows,
// the failures told to the clerk, late answers and a sheet closed during a lookup.
#include "api/api_recebimento.h"
#include "components/telas/consulta_unit_model.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"

#include <QSignalSpy>
#include <QTest>

#include <future>
#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// The path the canned replies are registered under. The two tests that install a handler answer
// whatever request comes in, so they don't use it.
const char *const consulta = "/recebimentoread/api/Dromik/GetConsultaDromikUnit";

// Two records, of which the panel must show the first; "OUTRA" must not appear anywhere. The
// numbers porao 3, tier 2 and sequencia 17 are expected back as text, and the empty embarque has
// to keep its place as an empty string instead of shifting the values after it.
const std::string umaUnit = R"([{"unit":"A11B010101","material":"CELULOSE","blocodescarga":"B2","status":"ARMAZENADA",)"
                            R"("nf":"123","viagem":"V9","veiculo":"ABC1D23","recebimento":"2024-03-05T09:07:03",)"
                            R"("posicao":"A11-01","bloqueada":"N","navio":"MARIA","porao":3,"tier":2,"sequencia":17,)"
                            R"("remessa":"R5","embarque":"","tiponaoconformidade":"-"},{"unit":"OUTRA"}])";

} // namespace

// Each test drives a fresh model and judges it by what it shows (valores and rotulos, read by the
// same index), by the requests the fake server recorded and by the dialogs and sounds the UI port
// recorded.
class TestConsultaUnitModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;
    // Declared after m_amb because it is built on that environment's services; members are
    // destroyed in reverse order, so the model goes first.
    std::unique_ptr<ConsultaUnitModel> m_model;

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_model = std::make_unique<ConsultaUnitModel>(m_amb->servicos());
    }

    void cleanup()
    {
        // The model goes before the services it was given. After the closed-sheet test the pointer
        // is already null, and resetting it again does nothing.
        m_model.reset();
        m_amb.reset();
    }

    void startsWithTheEmptyRecord()
    {
        // Seventeen texts, empty but for the last three: those are the numeric fields porao, tier
        // and sequencia, which read "0" when there is no unit.
        QStringList vazio(17);
        vazio[14] = vazio[15] = vazio[16] = u"0"_s;
        QCOMPARE(m_model->valores(), vazio);
        QCOMPARE(m_model->rotulos().size(), 17);
    }

    void typedCodeIsLookedUpInCapitalsAndShown()
    {
        m_amb->servidor.setReply("GET", consulta, jsonReply(umaUnit));
        QSignalSpy foco(m_model.get(), &ConsultaUnitModel::focoNaUnit);
        UnitInputController *campo = m_model->unitController();
        // editar takes the whole text of the field, not the character just added: nine characters
        // first, then the ten of the full code in small letters again, so the capitals must come
        // from the controller both times.
        campo->editar(u"a11b01010"_s);
        QCOMPARE(campo->text(), u"A11B01010"_s);
        campo->editar(u"A11B01010a"_s.toLower());
        QCOMPARE(campo->text(), u"A11B01010A"_s);
        campo->terminarEdicao();
        QCOMPARE(campo->text(), QString()); // cleared for the next code
        // QSignalSpy::wait counts just what is emitted while it runs, so the focus signal has to
        // come later from the event loop. The checks below read the reply's values straight after
        // it, so the signal must not come before they are in place.
        QVERIFY(foco.wait());

        QCOMPARE(QString::fromStdString(m_amb->servidor.requests().at(0).query()), u"codigobarra=A11B01010A"_s);
        // The panel's order is not the reply's: bloqueada is at index 2, recebimento at 8 as
        // "05/03/24 09:07:03", posicao at 10, the empty embarque at 12, and the three numbers at
        // 14 to 16.
        QCOMPARE(m_model->valores(),
                 (QStringList{u"A11B010101"_s, u"CELULOSE"_s, u"N"_s, u"ARMAZENADA"_s, u"-"_s, u"123"_s, u"V9"_s,
                              u"ABC1D23"_s, u"05/03/24 09:07:03"_s, u"B2"_s, u"A11-01"_s, u"MARIA"_s, QString(),
                              u"R5"_s, u"3"_s, u"2"_s, u"17"_s}));
        QVERIFY(m_amb->ui.dialogos.isEmpty());
        QVERIFY(m_amb->ui.sons.isEmpty());
    }

    void labelsFollowTheLanguage()
    {
        QSignalSpy textos(m_model.get(), &ConsultaUnitModel::textosChanged);
        m_amb->settings.changeLocale(u"es"_s);
        QCOMPARE(textos.count(), 1);
        // Labels are picked by the index of their value: 5 goes with nf, 15 with tier and, below,
        // 10 with posicao. A label moved without its value would break the pairing.
        QCOMPARE(m_model->rotulos().at(5), u"GD: "_s);
        QCOMPARE(m_model->rotulos().at(15), u"Camada: "_s);
        m_amb->settings.changeLocale(u"en"_s);
        QCOMPARE(m_model->rotulos().at(10), u"Current Position: "_s);
    }

    void datesAsShown_data()
    {
        QTest::addColumn<QString>("iso");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("local") << u"2024-03-05T09:07:03"_s << u"05/03/24 09:07:03"_s;
        // The fraction is cut off, not rounded: 59.999 seconds stay 59, otherwise the date would
        // roll over into the next year.
        QTest::newRow("fraction") << u"2024-12-31T23:59:59.999"_s << u"31/12/24 23:59:59"_s;
        // Text that can't be read as a date comes back as it is, so the clerk still sees what the
        // server sent.
        QTest::newRow("not a date") << u"ontem"_s << u"ontem"_s;
    }

    void datesAsShown()
    {
        QFETCH(QString, iso);
        QFETCH(QString, shown);
        QCOMPARE(ConsultaUnitModel::dataExibida(iso), shown);
    }

    void failuresAreToldAndKeepTheUnitShown_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto"); // "" for the reading failure's own text

        QTest::newRow("empty list") << u"pt"_s << 200 << u"[]"_s << u"Falha ao Verificar"_s << u"Unit não encontrada"_s;
        QTest::newRow("empty list es") << u"es"_s << 200 << u"[]"_s << u"Fallo al Verificar"_s
                                       << u"Unit no encontrada"_s;
        // A lookup that failed says nothing of the unit.
        QTest::newRow("server error") << u"pt"_s << 500 << u"oops"_s << u"Falha ao Verificar"_s
                                      << u"Falha ao carregar os dados."_s;
        // The body is the same empty list that means "unit not found" with status 200. The status
        // has to be looked at first, or the clerk would be told something untrue about the unit.
        QTest::newRow("401 pt") << u"pt"_s << 401 << u"[]"_s << u"Falha ao Verificar"_s
                                << u"Exception: Recurso não encontrado ou indisponível para concluir a operação."_s;
        QTest::newRow("401 en") << u"en"_s << 401 << u"[]"_s << u"Verification Failed"_s
                                << u"Exception: Resource not found or unavailable to complete the operation."_s;
        QTest::newRow("not a list") << u"pt"_s << 200 << u"{}"_s << u"Falha ao Verificar"_s << QString();
    }

    void failuresAreToldAndKeepTheUnitShown()
    {
        QFETCH(QString, idioma);
        QFETCH(int, status);
        QFETCH(QString, body);
        QFETCH(QString, titulo);
        QFETCH(QString, texto);

        // A good lookup comes first so that there is a unit on the panel to keep; the reply is
        // then replaced by the failing one.
        m_amb->servidor.setReply("GET", consulta, jsonReply(umaUnit));
        aguardar(m_model->onEnterUnit(u"A11B010101"_s));
        m_amb->servidor.setReply("GET", consulta, jsonReply(body.toStdString(), status));
        if (texto.isEmpty()) {
            // The expected text is taken from the API itself: the same reply is fetched directly
            // and the exception's message kept, so the test doesn't repeat the parser's wording.
            // QFAIL leaves the test if no exception comes.
            try {
                (void)aguardar(m_amb->cliente.api.recebimento().getConsultaUnit(u"X"_s));
                QFAIL("the reply was read as a list");
            } catch (const std::exception &e) {
                texto = QString::fromStdString(e.what());
            }
        }
        m_amb->settings.changeLocale(idioma);
        // Made after the first lookup, so the single focus signal counted below belongs to the
        // failed one. The sounds and dialogs are counted from the start, which also shows that the
        // good lookup left none.
        QSignalSpy foco(m_model.get(), &ConsultaUnitModel::focoNaUnit);

        aguardar(m_model->onEnterUnit(u"ZZZ"_s));

        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos[0].tipo, u"mensagem"_s);
        QCOMPARE(m_amb->ui.dialogos[0].titulo, titulo);
        QCOMPARE(m_amb->ui.dialogos[0].texto, texto);
        QCOMPARE(m_model->valores().at(0), u"A11B010101"_s);
        QCOMPARE(foco.count(), 1);
    }

    void lateAnswerOfAnEarlierCodeIsDropped()
    {
        std::promise<void> liberar;
        // The handler's lambda captures the future by copy, which a plain std::future doesn't
        // allow; a shared_future can be copied and waited on from each copy.
        std::shared_future<void> liberado = liberar.get_future().share();
        m_amb->servidor.setHandler([liberado](const fake::RecordedRequest &r) {
            if (r.query() == "codigobarra=PRIMEIRA") {
                liberado.wait(); // held until the second lookup has been shown
                return jsonReply(R"([{"unit":"PRIMEIRA"}])");
            }
            return jsonReply(R"([{"unit":"SEGUNDA"}])");
        });
        auto primeira = m_model->onEnterUnit(u"PRIMEIRA"_s);
        // This finishes while the first answer is still held, so the fake server must be able to
        // serve a second request while one handler is blocked.
        aguardar(m_model->onEnterUnit(u"SEGUNDA"_s));
        QCOMPARE(m_model->valores().at(0), u"SEGUNDA"_s);

        // The spy starts once SEGUNDA is shown, so a single changed signal from here on would mean
        // that the late answer touched the panel.
        QSignalSpy mudou(m_model.get(), &ConsultaUnitModel::changed);
        liberar.set_value();
        // The checks below mean something only after the late answer has been dealt with, so the
        // first lookup is awaited to its end.
        aguardar(std::move(primeira));
        QCOMPARE(m_model->valores().at(0), u"SEGUNDA"_s);
        QCOMPARE(mudou.count(), 0);
        QVERIFY(m_amb->ui.dialogos.isEmpty());
    }

    void sheetClosedDuringTheLookupIsLeftAlone()
    {
        std::promise<void> liberar;
        std::shared_future<void> liberado = liberar.get_future().share();
        m_amb->servidor.setHandler([liberado](const fake::RecordedRequest &) {
            liberado.wait();
            return jsonReply("[]"); // would open the "not found" dialog
        });
        auto consultaEmCurso = m_model->onEnterUnit(u"A11B010101"_s);
        // The model must go with the request already at the server. Without this wait it could be
        // destroyed before the lookup was sent, and the test would prove nothing about a late
        // answer.
        QTRY_COMPARE(m_amb->servidor.requests().size(), size_t(1));
        m_model.reset();
        liberar.set_value();
        // The lookup still has to run to its end without its model, and the "[]" it receives must
        // not reach the UI port, which belongs to the environment and is still there to be read.
        aguardar(std::move(consultaEmCurso));
        QVERIFY(m_amb->ui.dialogos.isEmpty());
        QVERIFY(m_amb->ui.sons.isEmpty());
    }
};

DROMIK_TEST_MAIN(TestConsultaUnitModel)
#include "tst_consulta_unit_model.moc"
