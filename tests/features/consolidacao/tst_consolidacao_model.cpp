// The plain consolidation against the fake back end: when it may be confirmed and what is still pending, how
// the weights read, the body it sends, which answer clears the screen, and a double tap.
#include "consolidacao_model.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"

#include <QTest>

#include <nlohmann/json.hpp>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// The fake server's replies are set and its recorded requests are looked up under this same path,
// so a reply and the count checked against it concern one endpoint.
const char *const confirmarPath = "/embarquecrud/api/PlanejamentoEstufagem/ConfirmarEstufagem";

// The values here come back in the body test: `id` as idBooking, `idSubVao` as idSubVao and
// `qtUnitPorContainer` as quantidade, while the booking text is not sent. Changing one means
// changing that expected body. Another `id` gives a line that differs from the default in that
// alone.
BookingConsolidado linha(qint64 id = 9100)
{
    BookingConsolidado b;
    b.id = id;
    b.idSubVao = 91;
    b.qtUnitPorContainer = 24;
    b.booking = u"BK-UNI-001"_s;
    return b;
}

} // namespace

// The tests drive the model as the screen would, choosing a line, typing the four fields and
// confirming, then judge it by its own state, the toasts shown and the requests the fake server
// recorded. Confirming is asynchronous, so they wait for `carregando()` to fall before reading
// results.
class TestConsolidacaoModel : public QObject
{
    Q_OBJECT

private:
    // Declared before the model, which is built from its services, so even plain member
    // destruction would drop the model first.
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<ConsolidacaoModel> m_model;

    // Takes container, tare, MGW and seal in that order. `value()` gives an empty string past the
    // end of the list, so a short list leaves the remaining fields empty: an empty list clears the
    // four of them.
    void preencher(const QStringList &campos)
    {
        m_model->setContainer(campos.value(0));
        m_model->setTara(campos.value(1));
        m_model->setMgw(campos.value(2));
        m_model->setSelo(campos.value(3));
    }

    // Reads the fields in the order `preencher` writes them, so the result can be compared
    // directly with the list that was typed.
    [[nodiscard]] QStringList campos() const
    {
        return {m_model->container(), m_model->tara(), m_model->mgw(), m_model->selo()};
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and before each data row, so every run starts
    // with no line, no typed text and no recorded requests; the counts below rely on that.
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_model = std::make_unique<ConsolidacaoModel>(m_amb->servicos());
    }

    void cleanup()
    {
        // The model goes first because it was built on services belonging to the environment; the
        // other order would leave it alive after them.
        m_model.reset();
        m_amb.reset();
    }

    // The button needs a line, a container number of four letters and seven digits (blanks around it and the
    // case aside), a tare and an MGW that read as weights above zero and a seal not only of blanks; the panel
    // asks for the line first, then lists the missing or unreadable fields in order.
    void theButtonFollowsTheLineAndTheFields_data()
    {
        QTest::addColumn<bool>("comLinha");
        QTest::addColumn<QStringList>("campos");
        QTest::addColumn<bool>("pode");
        QTest::addColumn<QStringList>("pendencias");
        const QString container = u"Insira um número de contêiner válido."_s;
        const QString tara = u"Informe a tara do contêiner."_s;
        const QString mgw = u"Informe o MGW."_s;
        const QString selo = u"Informe o selo de exportação."_s;
        const QString taraInvalida
            = u"Tara do contêiner inválida: informe um número maior que zero, até 10 toneladas."_s;
        const QString mgwInvalido = u"MGW inválido: informe um número maior que zero, até 50 toneladas."_s;
        const QString semLinha = u"Selecione um booking"_s;
        // With nothing chosen or typed, the five messages appear in the order line, container,
        // tare, MGW, seal.
        QTest::newRow("start") << false << QStringList{} << false << QStringList{semLinha, container, tara, mgw, selo};
        const QString numero = u"MSKU5550011"_s;
        QTest::newRow("fields, no line") << false << QStringList{numero, u"1"_s, u"2"_s, u"S"_s} << false
                                         << QStringList{semLinha};
        // The list stops at three entries, so the seal stays empty through `preencher`. Empty
        // fields get the "Informe" messages, not the "inválida" ones.
        QTest::newRow("tare and seal empty")
            << true << QStringList{numero, QString(), u"2"_s} << false << QStringList{tara, selo};
        // A field of blanks counts as missing, while a letter counts as unreadable, so the two
        // weights get different kinds of message.
        QTest::newRow("a blank tare, a letter for MGW")
            << true << QStringList{numero, u" "_s, u"x"_s, u"S"_s} << false << QStringList{tara, mgwInvalido};
        QTest::newRow("letters and a negative") << true << QStringList{numero, u"abc"_s, u"-30"_s, u"S"_s} << false
                                                << QStringList{taraInvalida, mgwInvalido};
        // 2,2 alone would fit under the tare's ceiling of 10, so this row shows that trailing text
        // spoils the whole field instead of being dropped.
        QTest::newRow("a unit and a thousands mark") << true << QStringList{numero, u"2,2 t"_s, u"1.234,5"_s, u"S"_s}
                                                     << false << QStringList{taraInvalida, mgwInvalido};
        QTest::newRow("a tare of 0") << true << QStringList{numero, u"0"_s, u"2"_s, u"S"_s} << false
                                     << QStringList{taraInvalida};
        // Twenty nines are close to 1e20, beyond even a 64-bit integer, and must still end as an
        // ordinary invalid weight.
        QTest::newRow("twenty nines for MGW")
            << true << QStringList{numero, u"3,8"_s, QString(20, u'9'), u"S"_s} << false << QStringList{mgwInvalido};
        // Weights are in tonnes: 2200 is above 10 and 30480 above 50, so figures typed in
        // kilograms are refused instead of being sent.
        QTest::newRow("kilograms: above each ceiling") << true << QStringList{numero, u"2200"_s, u"30480"_s, u"S"_s}
                                                       << false << QStringList{taraInvalida, mgwInvalido};
        // The ceilings are inclusive: exactly 10 and exactly 50 still allow confirming.
        QTest::newRow("each at its ceiling")
            << true << QStringList{numero, u"10"_s, u"50,0"_s, u"S"_s} << true << QStringList{};
        QTest::newRow("a seal of blanks")
            << true << QStringList{numero, u"1"_s, u"2"_s, u"  "_s} << false << QStringList{selo};
        QTest::newRow("lower case and a blank after")
            << true << QStringList{u"msku5550011 "_s, u"1"_s, u"2"_s, u"S"_s} << true << QStringList{};
        // The line and the other three fields are valid in these rows, so the container message
        // must be the only one pending.
        const auto numeroInvalido = [&](const char *nome, const QString &texto) {
            QTest::newRow(nome) << true << QStringList{texto, u"1"_s, u"2"_s, u"S"_s} << false
                                << QStringList{container};
        };
        numeroInvalido("a blank inside", u" abcu 1112224"_s);
        numeroInvalido("one letter", u"C"_s);
        numeroInvalido("six digits", u"MSKU555001"_s);
        numeroInvalido("eight digits", u"MSKU55500112"_s);
        // Three letters and eight digits still make eleven characters, so a check of the length
        // alone would let this through. The next row has the right counts in the wrong order.
        numeroInvalido("three letters", u"MSK55500112"_s);
        numeroInvalido("digits first", u"5550011MSKU"_s);
    }

    void theButtonFollowsTheLineAndTheFields()
    {
        QFETCH(bool, comLinha);
        QFETCH(QStringList, campos);
        QFETCH(bool, pode);
        QFETCH(QStringList, pendencias);

        if (comLinha)
            m_model->setBooking(linha());
        preencher(campos);
        QCOMPARE(m_model->podeConfirmar(), pode);
        QCOMPARE(m_model->pendencias(), pendencias);
        // Another line keeps what was typed.
        m_model->setBooking(linha(9200));
        // The expected list is rebuilt with `value()` to pad short rows to four entries. The text
        // must match as typed, including the lower case and the blank after the number, so
        // trimming and upper-casing are not written back to the fields. `this->` is needed because
        // the fetched `campos` hides the method.
        QCOMPARE(this->campos(), QStringList({campos.value(0), campos.value(1), campos.value(2), campos.value(3)}));
    }

    // Tare and MGW read "," or "." as the decimal mark, and go as those numbers.
    void weightsReadACommaOrAPoint_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<double>("valor");
        QTest::newRow("comma") << u"1,5"_s << 1.5;
        QTest::newRow("point") << u"2.35"_s << 2.35;
        QTest::newRow("comma, two decimals") << u"2,35"_s << 2.35;
    }

    void weightsReadACommaOrAPoint()
    {
        QFETCH(QString, texto);
        QFETCH(double, valor);
        m_model->setBooking(linha());
        // Both weights get the same text, so a row's value has to stay within the tare's ceiling
        // of 10, the lower of the two.
        preencher({u"ABCU1234567"_s, texto, texto, u"S"_s});
        QVERIFY(m_model->podeConfirmar());
        QCOMPARE(m_model->montarRequest().tara, valor);
        QCOMPARE(m_model->montarRequest().mgw, valor);
    }

    // The number trimmed and upper-cased, the seal trimmed; no booking item, step nor date; the line's units per
    // container; no photos.
    void theBodyCarriesTheLineAndTheFields()
    {
        m_amb->servidor.setReply("PUT", confirmarPath, textReply("OK"));
        m_model->setBooking(linha());
        preencher({u" abcu1234567 "_s, u"1,5"_s, u"30.48"_s, u" lc-9 "_s});
        m_model->confirmarConsolidado();
        QTRY_VERIFY(!m_model->carregando());

        const auto pedidos = m_amb->pedidos(confirmarPath);
        // A failed `QCOMPARE` leaves the test here, so `front()` below is not reached on an empty
        // list.
        QCOMPARE(pedidos.size(), size_t(1));
        // `ordered_json` keeps the keys in the order written, so comparing the dumped text pins
        // the field order as well as the values, and an extra or absent field fails too.
        const nlohmann::ordered_json esperado = {{"idBooking", 9100},
                                                 {"idSubVao", 91},
                                                 {"numeroContainer", "ABCU1234567"},
                                                 {"seloExportacao", "lc-9"},
                                                 {"tara", 1.5},
                                                 {"mgw", 30.48},
                                                 {"quantidade", 24},
                                                 {"fotos", nlohmann::ordered_json::array()}};
        QCOMPARE(QString::fromStdString(pedidos.front().body), QString::fromStdString(esperado.dump()));
    }

    // Only "OK" (status 200) clears the fields and the line; any other answer shows in a red bar as it came.
    void onlyOkClearsTheScreen_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<std::string>("corpo");
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("toast");
        // Success shows a text in the user's language, not the server's "OK". The 400 row runs in
        // Spanish and expects the Portuguese reply unchanged.
        QTest::newRow("200") << 200 << std::string("OK") << u"pt"_s << u"verde 3000: Sucesso"_s;
        QTest::newRow("200, en") << 200 << std::string("OK") << u"en"_s << u"verde 3000: Success"_s;
        // 201 is a success code in HTTP, yet here it must be handled like a refusal, with the
        // screen kept.
        QTest::newRow("201") << 201 << std::string("Criado") << u"pt"_s << u"vermelho 3000: Criado"_s;
        QTest::newRow("400") << 400 << std::string("Container já consolidado") << u"es"_s
                             << u"vermelho 3000: Container já consolidado"_s;
    }

    void onlyOkClearsTheScreen()
    {
        QFETCH(int, status);
        QFETCH(std::string, corpo);
        QFETCH(QString, idioma);
        QFETCH(QString, toast);

        m_amb->settings.changeLocale(idioma);
        m_amb->servidor.setReply("PUT", confirmarPath, textReply(corpo, status));
        m_model->setBooking(linha());
        const QStringList digitados{u"MSKU1234565"_s, u"3.8"_s, u"30.48"_s, u"LC-1"_s};
        preencher(digitados);
        m_model->confirmarConsolidado();
        // Loading must already be on when the call returns; otherwise the wait below could pass at
        // once, before the reply arrived.
        QVERIFY(m_model->carregando());
        QTRY_VERIFY(!m_model->carregando());

        QCOMPARE(m_amb->ui.toastsPorCor(), QStringList{toast});
        const bool ok = status == 200;
        // After a refusal the typed text, the line and the button remain, so the clerk can correct
        // or retry without typing again.
        QCOMPARE(campos(), ok ? QStringList(4, QString()) : digitados);
        QCOMPARE(m_model->bookingSelecionado().has_value(), !ok);
        QCOMPARE(m_model->podeConfirmar(), !ok);
        QCOMPARE(m_model->pendencias().size(), ok ? 5 : 0); // the line and the four fields
    }

    // What the clerk types while the confirmation is out is the next container's: the "OK" does not empty it.
    void anEditDuringTheConfirmationStays()
    {
        auto segura = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("PUT", confirmarPath, fake::heldUntilReleased(textReply("OK"), segura));
        m_model->setBooking(linha());
        preencher({u"MSKU1234565"_s, u"3.8"_s, u"30.48"_s, u"LC-1"_s});
        m_model->confirmarConsolidado();
        // The edit has to wait until the server has the request, so that it falls between sending
        // and answering; the held reply keeps that gap open until `release()`.
        QTRY_COMPARE(m_amb->pedidos(confirmarPath).size(), size_t(1));
        m_model->setContainer(u"MSKU7654321"_s);
        segura->release();
        QTRY_VERIFY(!m_model->carregando());
        // One toast proves the answer was handled, so the kept number is not merely a reply that
        // never came. The line stays chosen as well.
        QCOMPARE(m_amb->ui.toastsPorCor().size(), 1);
        QCOMPARE(m_model->container(), u"MSKU7654321"_s);
        QVERIFY(m_model->bookingSelecionado());
    }

    // A second tap while the confirmation runs sends nothing more; without a line nothing is sent at all.
    void aDoubleTapSendsOneConsolidation()
    {
        // Nothing is chosen yet, so this call must return without starting to load.
        m_model->confirmarConsolidado();
        QVERIFY(!m_model->carregando());

        auto segura = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("PUT", confirmarPath, fake::heldUntilReleased(textReply("OK"), segura));
        m_model->setBooking(linha());
        preencher({u"MSKU5550011"_s, u"1"_s, u"2"_s, u"S"_s});
        m_model->confirmarConsolidado();
        QTRY_COMPARE(m_amb->pedidos(confirmarPath).size(), size_t(1));
        // The first reply is still held, so this tap surely lands while the confirmation is
        // running.
        m_model->confirmarConsolidado();
        segura->release();
        QTRY_VERIFY(!m_model->carregando());
        // The count is taken only once no request is in flight. It covers the three calls in this
        // test, the one without a line included, and must still be one.
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty());
        QCOMPARE(m_amb->pedidos(confirmarPath).size(), size_t(1));
    }
};

// The .moc include has to follow because the `Q_OBJECT` class is defined in a .cpp file, and its
// meta-object code needs the full class above it.
DROMIK_TEST_MAIN(TestConsolidacaoModel)
#include "tst_consolidacao_model.moc"
