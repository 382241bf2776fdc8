// Sequence loading through the program's own view against the sandbox: a clerk logs in, opens "Embarque"
// from the menu, chooses the operation, hold, tier and sequence and a truck plate, reads the sequence's
// units and confirms it; the server receives each validation and the load, and the screen shows the
// sequence loaded. The manual loading screen does the same with an ITV instead of a truck.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QPointer>
#include <QQuickItem>

#include <nlohmann/json.hpp>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

constexpr std::string_view validacao = "/embarquecrud/api/DromikEmbarque/ValidarUnitPermissoes";
constexpr std::string_view carregamento = "/embarquecrud/api/DromikEmbarque/ColetarUnit";

// At the size of the clerks' handhelds.
bool abrirTela(QQuickWindow *window, const QString &usuario, const QString &rota = u"tela-embarque"_s,
               const QString &pagina = u"Embarque"_s)
{
    return abrirRota(window, usuario, rota, pagina, {480, 800});
}

void lerUnit(QQuickWindow *window, const QString &codigo)
{
    QQuickItem *unit = campo(window, u"unit"_s);
    trazerParaATela(unit);
    unit->property("editor").value<QQuickItem *>()->forceActiveFocus();
    // Typed, key by key: the server is told the code was not scanned.
    digitar(window, codigo, 20);
    QTest::keyClick(window, Qt::Key_Return);
}

// A code as a scanner sends it, into whatever has the keyboard: the clerk does not touch the field first.
void escanear(QQuickWindow *window, const QString &codigo)
{
    escanearTeclas(window, codigo);
}

// The whole item is in the window, and not scrolled out of a list or form it sits in.
bool inteiroNaTela(QQuickWindow *window, QQuickItem *item)
{
    const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (!QRectF(0, 0, window->width(), window->height()).contains(area))
        return false;
    for (QQuickItem *acima = item->parentItem(); acima; acima = acima->parentItem()) {
        if (acima->inherits("QQuickFlickable")
            && !acima->mapRectToScene(QRectF(0, 0, acima->width(), acima->height())).contains(area))
            return false;
    }
    return true;
}

// The title of the dialog that shows `item`, shown whole.
bool tituloInteiro(QQuickItem *item)
{
    while (item && !item->inherits("QQuickPopupItem"))
        item = item->parentItem();
    const auto *titulo = item ? item->parent()->property("header").value<QQuickItem *>() : nullptr;
    return titulo && titulo->isVisible() && !titulo->property("truncated").toBool();
}

// The chosen sequence inside its field, drawn as the list draws it.
QQuickItem *sequenciaEscolhida(QQuickWindow *window)
{
    QQuickItem *dropdown = campo(window, u"sequencia"_s);
    return acharItem(dropdown, [](QQuickItem *item) { return item->property("destacada").isValid(); });
}

} // namespace

class TestEmbarqueEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    // Two clerks on the same sandbox, each loading a sequence of her own: a Portuguese one in the light theme
    // and a Spanish one in the dark theme (their preferences). The second hold's first sequence was loaded
    // before: it stays grey in the list.
    void aClerkLoadsASequence_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("porao");
        QTest::addColumn<QString>("sequencia");
        QTest::addColumn<qint64>("iditemembarque");
        QTest::addColumn<qint64>("idcarga");
        QTest::addColumn<QStringList>("units");
        QTest::addColumn<QString>("placa");
        QTest::addColumn<QString>("terno");
        QTest::addColumn<QString>("sim");
        QTest::addColumn<QString>("confirmado");
        QTest::addColumn<QString>("semSequencia"); // a read with no sequence chosen
        QTest::addColumn<QString>("fotos");

        QTest::newRow("operador") << u"operador"_s << u"Operador Sandbox"_s << u"1"_s << u"Normal - 3 BOB"_s
                                  << qint64(610) << qint64(620)
                                  << QStringList{u"SBX0000601"_s, u"SBX0000602"_s, u"SBX0000603"_s} << u"RIO2A18"_s
                                  << u"Terno Azul - AZ"_s << u"Sim"_s << u"Carregamento Confirmado com sucesso"_s
                                  << u"Saldo da Sequência Atingido"_s << u"embarque-claro"_s;
        QTest::newRow("supervisor") << u"supervisor"_s << u"Supervisora Sandbox"_s << u"2"_s << u"Invertida - 3 CEL"_s
                                    << qint64(614) << qint64(621)
                                    << QStringList{u"SBX0000621"_s, u"SBX0000622"_s, u"SBX0000623"_s} << u"MGA5C77"_s
                                    << u"Terno Verde - VD"_s << u"Sí"_s << u"Carga confirmada con éxito"_s
                                    << u"Saldo de la secuencia alcanzado"_s << u"embarque-escuro"_s;
    }

    void aClerkLoadsASequence()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, nome);
        QFETCH(QString, porao);
        QFETCH(QString, sequencia);
        QFETCH(qint64, iditemembarque);
        QFETCH(qint64, idcarga);
        QFETCH(QStringList, units);
        QFETCH(QString, placa);
        QFETCH(QString, terno);
        QFETCH(QString, sim);
        QFETCH(QString, confirmado);
        QFETCH(QString, semSequencia);
        QFETCH(QString, fotos);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirTela(window, usuario));
        fotografar(window, fotos + u"-vazio"_s);
        // Scanned as the screen opens, the code reaches the model, which has no sequence to read it into.
        m_sandbox->server.clearRequests();
        escanear(window, units.at(0));
        QTRY_VERIFY(acharPorTexto(window->contentItem(), semSequencia));
        QVERIFY(escritas(m_sandbox->server, "PUT", validacao).empty());

        QVERIFY(escolherNoFormulario(window, u"navio"_s, u"MV Atlântico Sul - V-600/26"_s, fotos + u"-navios"_s));
        QVERIFY(escolherNoFormulario(window, u"porao"_s, porao, fotos + u"-poroes"_s));
        QTRY_COMPARE(texto(window, u"terno"_s), terno);
        QVERIFY(escolherNoFormulario(window, u"tier"_s, u"1"_s));
        QVERIFY(escolherNoFormulario(window, u"sequencia"_s, sequencia, fotos + u"-sequencias"_s));
        QTRY_COMPARE(texto(window, u"lingada"_s), u"3"_s);
        QCOMPARE(texto(window, u"lido"_s), u"0"_s);
        QVERIFY(escolherNoFormulario(window, u"placa"_s, placa));
        // The unit field stays in view under the figures, and so do the sequence's sling, what is read of it and
        // what is left, beside the sequence itself.
        for (const QString &nome : {u"unit"_s, u"lingada"_s, u"lido"_s, u"saldoSequencia"_s, u"sequencia"_s})
            QVERIFY2(inteiroNaTela(window, campo(window, nome)), qPrintable(nome));
        fotografar(window, fotos + u"-pronto"_s);

        m_sandbox->server.clearRequests();
        lerUnit(window, units.at(0));
        QTRY_COMPARE(texto(window, u"lido"_s), u"1"_s);
        lerUnit(window, units.at(1));
        QTRY_COMPARE(texto(window, u"lido"_s), u"2"_s);
        QCOMPARE(texto(window, u"saldoSequencia"_s), u"1"_s);

        // The readings so far, listed by the server: nothing to confirm yet, both may be removed.
        clicar(window, campo(window, u"lido"_s));
        QPointer<QQuickItem> lista = nullptr;
        QTRY_VERIFY((lista = campo(window, u"unitsLidas"_s)) && popupAberto(lista));
        QTRY_VERIFY(acharPorTexto(lista, units.at(1)));
        QPointer<QQuickItem> dialogo = lista;
        while (!dialogo->inherits("QQuickPopupItem"))
            dialogo = dialogo->parentItem();
        QVERIFY(!acharPorNome(dialogo, u"confirmar"_s)->isEnabled());
        QVERIFY(acharPorNome(dialogo, u"remover"_s)->isEnabled());
        fotografar(window, fotos + u"-lidas"_s);
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!campo(window, u"unitsLidas"_s));

        // The last unit fills the sequence: the clerk is asked, and says yes.
        lerUnit(window, units.at(2));
        QPointer<QQuickItem> botaoSim = nullptr;
        QTRY_VERIFY((botaoSim = acharPorTexto(window->contentItem(), sim)) && popupAberto(botaoSim));
        // The question in its box, 30 % of the window wide, and never so narrow that a short question wraps
        // word by word in a narrow window.
        QPointer<QQuickItem> pergunta = botaoSim;
        while (!pergunta->inherits("QQuickPopupItem"))
            pergunta = pergunta->parentItem();
        const QVariant caixa = pergunta->property("availableWidth");
        QCOMPARE(qRound(caixa.toReal()), qRound(qMin(window->width() - 48.0, qMax(window->width() * 0.3, 280.0))));
        QVERIFY(tituloInteiro(botaoSim));
        fotografar(window, fotos + u"-confirmar"_s);
        // The question has the keyboard: Tab goes round its own buttons and reaches nothing it covers, neither
        // the plate list nor the back arrow.
        QPointer<QQuickItem> editorUnit = campo(window, u"unit"_s)->property("editor").value<QQuickItem *>();
        QTRY_VERIFY(window->activeFocusItem() && pergunta->isAncestorOf(window->activeFocusItem()));
        for (const Qt::Key tecla : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab})
            QTest::keyClick(window, tecla);
        // A key that reached the list or the back arrow would have opened or left on the spot: two frames on, the
        // window shows what it would then show.
        QVERIFY(esperarQuadro(window) && esperarQuadro(window));
        QVERIFY(!campo(window, u"listaDropdown"_s));
        QVERIFY(campo(window, u"Embarque"_s));
        QVERIFY(pergunta->isAncestorOf(window->activeFocusItem()));
        QVERIFY(popupAberto(botaoSim));
        // The load held: once the question is answered the keyboard is back in the unit field, which no send
        // holds, and a code scanned meanwhile waits its turn behind the load; it is neither refused nor left in
        // the field.
        std::shared_ptr<fake::ReplyHold> carga = m_sandbox->segurar({std::string(carregamento)});
        clicar(window, botaoSim);
        QTRY_COMPARE_WITH_TIMEOUT(escritas(m_sandbox->server, "PUT", carregamento).size(), size_t(1), kEsperaMs);
        QVERIFY(!campo(window, u"unit"_s)->property("retido").toBool());
        QTRY_VERIFY(editorUnit->hasActiveFocus());
        QCOMPARE(texto(window, u"unit"_s), QString());
        escanear(window, units.at(0));
        QTRY_COMPARE(texto(window, u"unit"_s), QString());
        carga->release();
        m_sandbox->semAtraso();
        QTRY_VERIFY(acharPorTexto(window->contentItem(), confirmado));
        for (const QString &recusa :
             {u"Leitura não recebida: aguarde o fim do envio."_s, u"Lectura no recibida: espere el fin del envío."_s})
            QVERIFY(!acharPorTexto(window->contentItem(), recusa));

        // Each unit validated under the sequence, as typed, by the user's login.
        const std::vector<fake::RecordedRequest> validacoes = escritas(m_sandbox->server, "PUT", validacao);
        QCOMPARE(validacoes.size(), size_t(3));
        for (int i = 0; i < 3; ++i) {
            const fake::RecordedRequest &v = validacoes[size_t(i)];
            QCOMPARE(v.method, std::string("PUT"));
            QCOMPARE(QString::fromStdString(v.query()),
                     u"codigoBarra=%1&idCarga=%2&usuario=%3&iditemembarque=%4&coletada=0"_s.arg(
                         units.at(i), QString::number(idcarga), usuario, QString::number(iditemembarque)));
            QCOMPARE(v.body, std::string());
            QCOMPARE(v.header("Tenant"), std::optional<std::string>(""));
            QVERIFY(!v.header("Authorization").value_or("").empty());
        }
        // One load of the three codes, under the user's name, with the plate; two-step loading. The code read
        // since the readings were last listed goes first, then those the server lists.
        const std::vector<fake::RecordedRequest> cargas = escritas(m_sandbox->server, "PUT", carregamento);
        QCOMPARE(cargas.size(), size_t(1));
        QCOMPARE(cargas[0].method, std::string("PUT"));
        const nlohmann::ordered_json esperado{
            {"iditemembarque", iditemembarque},
            {"codigobarraunits", {units.at(2).toStdString(), units.at(0).toStdString(), units.at(1).toStdString()}},
            {"iditv", 0},
            {"usuario", nome.toStdString()},
            {"placa", placa.toStdString()},
            {"embarqueduasetapas", true}};
        QCOMPARE(QString::fromStdString(cargas[0].body), QString::fromStdString(esperado.dump()));
        QCOMPARE(cargas[0].header("Content-type"), std::optional<std::string>("application/json"));
        QCOMPARE(cargas[0].header("Tenant"), std::optional<std::string>(""));
        QVERIFY(!cargas[0].header("Authorization").value_or("").empty());
        // Two-step loading: the planner is not told.
        for (const fake::RecordedRequest &r : m_sandbox->server.requests())
            QVERIFY(r.path().find("CadastroSequenciaConfirmarEmbarque") == std::string::npos);

        // The sequence shows loaded in its field.
        QTRY_VERIFY(sequenciaEscolhida(window) && sequenciaEscolhida(window)->property("destacada").toBool());
        QCOMPARE(texto(window, u"lido"_s), u"3"_s);
        QCOMPARE(texto(window, u"saldoSequencia"_s), u"0"_s);
        trazerParaATela(campo(window, u"sequencia"_s));
        fotografar(window, fotos + u"-carregada"_s);
    }

    // Manual loading: the full sequence is refused without an ITV; with one chosen, "Confirmar" in the
    // readings loads it, once.
    void aClerkLoadsASequenceOnAnItv_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("navio");
        QTest::addColumn<QString>("tier");
        QTest::addColumn<QString>("sequencia");
        QTest::addColumn<qint64>("iditemembarque");
        QTest::addColumn<qint64>("idcarga");
        QTest::addColumn<QStringList>("units");
        QTest::addColumn<QString>("itv");
        QTest::addColumn<qint64>("iditv");
        QTest::addColumn<QStringList>("textos"); // a read with no sequence chosen, yes, the refusal, the success
        QTest::addColumn<QString>("fotos");

        QTest::newRow("operador") << u"operador"_s << u"Operador Sandbox"_s << u"MV Costa Verde - V-601/26"_s << u"1"_s
                                  << u"Normal - 3 BOB"_s << qint64(618) << qint64(622)
                                  << QStringList{u"SBX0000661"_s, u"SBX0000662"_s, u"SBX0000663"_s}
                                  << u"ITV 01 - Cavalo Azul"_s << qint64(650)
                                  << QStringList{u"Saldo da Sequencia Atingido"_s, u"Sim"_s, u"Selecione um ITV"_s,
                                                 u"Carregamento Confirmado com sucesso"_s}
                                  << u"embarque-manual-claro"_s;
        QTest::newRow("supervisor") << u"supervisor"_s << u"Supervisora Sandbox"_s << u"MV Atlântico Sul - V-600/26"_s
                                    << u"2"_s << u"Normal - 2 BOB"_s << qint64(612) << qint64(620)
                                    << QStringList{u"SBX0000604"_s, u"SBX0000605"_s} << u"ITV 02 - Cavalo Verde"_s
                                    << qint64(652)
                                    << QStringList{u"Saldo de Secuencia Alcanzado"_s, u"Sí"_s, u"Seleccione un ITV"_s,
                                                   u"Carga confirmada con éxito"_s}
                                    << u"embarque-manual-escuro"_s;
    }

    void aClerkLoadsASequenceOnAnItv()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, nome);
        QFETCH(QString, navio);
        QFETCH(QString, tier);
        QFETCH(QString, sequencia);
        QFETCH(qint64, iditemembarque);
        QFETCH(qint64, idcarga);
        QFETCH(QStringList, units);
        QFETCH(QString, itv);
        QFETCH(qint64, iditv);
        QFETCH(QStringList, textos);
        QFETCH(QString, fotos);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirTela(window, usuario, u"tela-embarque-manual"_s, u"EmbarqueManual"_s));
        QVERIFY(acharPorTexto(window->contentItem(), u"EMBARQUE MANUAL"_s));
        const QQuickItem *titulo = campo(window, u"tituloTela"_s);
        QVERIFY(titulo && !titulo->property("truncated").toBool());
        fotografar(window, fotos + u"-vazio"_s);
        // Scanned as the screen opens, the code reaches the model, which has no sequence to read it into.
        m_sandbox->server.clearRequests();
        escanear(window, units.at(0));
        QTRY_VERIFY(acharPorTexto(window->contentItem(), textos.at(0)));
        QVERIFY(escritas(m_sandbox->server, "PUT", validacao).empty());

        QVERIFY(escolherNoFormulario(window, u"navio"_s, navio));
        QVERIFY(escolherNoFormulario(window, u"porao"_s, u"1"_s));
        QVERIFY(escolherNoFormulario(window, u"tier"_s, tier));
        QVERIFY(escolherNoFormulario(window, u"sequencia"_s, sequencia, fotos + u"-sequencias"_s));
        QTRY_COMPARE(texto(window, u"lingada"_s), QString::number(units.size()));
        QVERIFY(inteiroNaTela(window, campo(window, u"unit"_s)));

        m_sandbox->server.clearRequests();
        for (const QString &codigo : units.mid(0, units.size() - 1)) {
            const QString antes = texto(window, u"lido"_s);
            lerUnit(window, codigo);
            QTRY_VERIFY(texto(window, u"lido"_s) != antes);
        }
        lerUnit(window, units.last());
        // Full: the clerk says yes, but no ITV was chosen.
        QPointer<QQuickItem> botaoSim = nullptr;
        QTRY_VERIFY((botaoSim = acharPorTexto(window->contentItem(), textos.at(1))) && popupAberto(botaoSim));
        QVERIFY(tituloInteiro(botaoSim));
        fotografar(window, fotos + u"-confirmar"_s);
        clicar(window, botaoSim);
        QPointer<QQuickItem> recusa = nullptr;
        QTRY_VERIFY((recusa = acharPorTexto(window->contentItem(), textos.at(2))) && popupAberto(recusa));
        fotografar(window, fotos + u"-sem-itv"_s);
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!acharPorTexto(window->contentItem(), textos.at(2)));
        QVERIFY(escritas(m_sandbox->server, "PUT", carregamento).empty());

        QVERIFY(escolherNoFormulario(window, u"itv"_s, itv, fotos + u"-itvs"_s));
        trazerParaATela(campo(window, u"lido"_s));
        clicar(window, campo(window, u"lido"_s));
        QPointer<QQuickItem> lista = nullptr;
        QTRY_VERIFY((lista = campo(window, u"unitsLidas"_s)) && popupAberto(lista));
        QPointer<QQuickItem> dialogo = lista;
        while (!dialogo->inherits("QQuickPopupItem"))
            dialogo = dialogo->parentItem();
        QPointer<QQuickItem> confirmar = acharPorNome(dialogo, u"confirmar"_s);
        QVERIFY(confirmar->isEnabled());
        fotografar(window, fotos + u"-lidas"_s);
        clicar(window, confirmar);
        QTRY_VERIFY(acharPorTexto(window->contentItem(), textos.at(3)));
        // Loaded: not offered again.
        QTRY_VERIFY(!confirmar->isEnabled());

        const std::vector<fake::RecordedRequest> validacoes = escritas(m_sandbox->server, "PUT", validacao);
        QCOMPARE(validacoes.size(), size_t(units.size()));
        for (qsizetype i = 0; i < units.size(); ++i) {
            QCOMPARE(QString::fromStdString(validacoes[size_t(i)].query()),
                     u"codigoBarra=%1&idCarga=%2&usuario=%3"_s.arg(units.at(i), QString::number(idcarga), usuario));
            QCOMPARE(validacoes[size_t(i)].header("Tenant"), std::optional<std::string>(""));
        }
        const std::vector<fake::RecordedRequest> cargas = escritas(m_sandbox->server, "PUT", carregamento);
        QCOMPARE(cargas.size(), size_t(1));
        nlohmann::ordered_json codigos = nlohmann::ordered_json::array();
        for (const QString &codigo : units)
            codigos.push_back(codigo.toStdString());
        const nlohmann::ordered_json esperado{{"iditemembarque", iditemembarque},
                                              {"codigobarraunits", codigos},
                                              {"iditv", iditv},
                                              {"usuario", nome.toStdString()},
                                              {"placa", nullptr},
                                              {"embarqueduasetapas", true}};
        QCOMPARE(QString::fromStdString(cargas[0].body), QString::fromStdString(esperado.dump()));
        QCOMPARE(cargas[0].header("Tenant"), std::optional<std::string>(""));
        QVERIFY(!cargas[0].header("Authorization").value_or("").empty());
        fotografar(window, fotos + u"-carregada"_s);
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!campo(window, u"unitsLidas"_s));
        QTRY_VERIFY(sequenciaEscolhida(window) && sequenciaEscolhida(window)->property("destacada").toBool());
    }

    // A scan while the keyboard is on a list (opened and closed without a choice) is refused with the alert and
    // its red toast, and nothing is sent. Then the clerk chooses down to the plate and scans at once, without a
    // tap on the unit field: after each choice the keyboard is back there, so the code reaches the server.
    void aScanRightAfterTheChoicesIsRead_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("porao");
        QTest::addColumn<QString>("tier");
        QTest::addColumn<QString>("sequencia");
        QTest::addColumn<int>("idcarga");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("placa");
        QTest::addColumn<QString>("recusa");
        QTest::addColumn<QString>("fotos");
        QTest::newRow("operador") << u"operador"_s << u"1"_s << u"1"_s << u"Invertida - 2 BOB"_s << 620
                                  << u"SBX0000606"_s << u"RIO2A18"_s
                                  << u"Leitura não recebida: o campo Unit não estava selecionado."_s
                                  << u"embarque-leitura-claro"_s;
        QTest::newRow("supervisor") << u"supervisor"_s << u"2"_s << u"2"_s << u"Normal - 2 CEL"_s << 621
                                    << u"SBX0000624"_s << u"MGA5C77"_s
                                    << u"Lectura no recibida: el campo Unit no estaba seleccionado."_s
                                    << u"embarque-leitura-escuro"_s;
    }

    void aScanRightAfterTheChoicesIsRead()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, porao);
        QFETCH(QString, tier);
        QFETCH(QString, sequencia);
        QFETCH(int, idcarga);
        QFETCH(QString, codigo);
        QFETCH(QString, placa);
        QFETCH(QString, recusa);
        QFETCH(QString, fotos);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirTela(window, usuario));
        QPointer<QQuickItem> navio = campo(window, u"navio"_s);
        clicar(window, navio);
        QPointer<QQuickItem> lista;
        QTRY_VERIFY((lista = campo(window, u"listaDropdown"_s)) && popupAberto(lista));
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!navio->property("aberto").toBool() && navio->hasActiveFocus());
        m_sandbox->server.clearRequests();
        escanear(window, codigo);
        QTRY_VERIFY(acharPorTexto(window->contentItem(), recusa));
        QVERIFY(!navio->property("aberto").toBool());
        fotografar(window, fotos + u"-recusada"_s);
        QVERIFY(escritas(m_sandbox->server, "PUT", validacao).empty());

        QVERIFY(escolherNoFormulario(window, u"navio"_s, u"MV Atlântico Sul - V-600/26"_s));
        QVERIFY(escolherNoFormulario(window, u"porao"_s, porao));
        QVERIFY(escolherNoFormulario(window, u"tier"_s, tier));
        QVERIFY(escolherNoFormulario(window, u"sequencia"_s, sequencia));
        QTRY_COMPARE(texto(window, u"lingada"_s), u"2"_s);
        QVERIFY(escolherNoFormulario(window, u"placa"_s, placa));
        // The list closed, the caret in the unit field.
        QPointer<QQuickItem> editorUnit = campo(window, u"unit"_s)->property("editor").value<QQuickItem *>();
        QTRY_VERIFY(editorUnit->hasActiveFocus());
        fotografar(window, fotos + u"-pronta"_s);

        escanear(window, codigo);
        QTRY_COMPARE(texto(window, u"lido"_s), u"1"_s);
        const std::vector<fake::RecordedRequest> validacoes = escritas(m_sandbox->server, "PUT", validacao);
        QCOMPARE(validacoes.size(), size_t(1));
        QVERIFY(
            QString::fromStdString(validacoes[0].query())
                .startsWith(u"codigoBarra=%1&idCarga=%2&usuario=%3&"_s.arg(codigo, QString::number(idcarga), usuario)));
    }
};

DROMIK_TEST_MAIN(TestEmbarqueEndToEnd)
#include "tst_embarque_e2e.moc"
