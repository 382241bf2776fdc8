// The searchable drop-down: a load at each opening, the pause before a search, late answers dropped, the
// local filter, pages, keys and choices, failing loaders and lists that go away while a load waits; then
// the field in a window: a tap on an entry, the scroll position between openings, the search forgotten at
// closing, the empty record's text.
#include "Interfaces/lote.h"
#include "components/controles/dropdown_busca.h"
#include "components/controles/dropdown_de.h"
#include "environment/flavor_config.h"
#include "settings/settings_controller.h"
#include "support/portao.h"
#include "support/programa_de_testes.h"
#include "support/qml_environment.h"
#include "support/quick_helpers.h"

#include <QAbstractItemModelTester>
#include <QCoroSignal>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Pagina = DropdownBusca::Pagina;
using Pedido = std::pair<QString, qsizetype>;

// Lets a test decide when an answer arrives.
EntradaDropdown entrada(const QString &titulo, const QString &filtro = {}, bool habilitado = true)
{
    // Value, key and title are all the same string, so two entries with the same title count as
    // the same choice. The filter text is left as given, and an entry made without one is not
    // found by the local filter, as "Lote 4" in filtroLocal shows.
    EntradaDropdown resultado;
    resultado.valor = titulo;
    resultado.chave = titulo;
    resultado.titulo = titulo;
    resultado.subtitulo = u"sub "_s + titulo;
    resultado.habilitado = habilitado;
    resultado.textoFiltro = filtro;
    return resultado;
}

// The title doubles as the filter text here, so these entries can be found by the server search
// and by the local filter alike.
Pagina entradas(const QStringList &titulos)
{
    Pagina resultado;
    for (const QString &titulo : titulos)
        resultado.append(entrada(titulo, titulo));
    return resultado;
}

// A back end for one list: each request gets its slice of the entries whose title holds the search text
// (all of them when the search is left to the local filter), as they were when it was asked. While
// `segurar` is set each answer waits for a gate of its own.
struct Servidor {
    // Tests replace this between requests, so that the titles on screen tell which request an
    // answer belongs to.
    Pagina dados;
    // Zero means no pages: the answer is everything from the offset on.
    qsizetype tamanhoPagina = 0;
    bool buscaNoServidor = true;
    bool segurar = false;
    std::optional<qsizetype> falharEm; // the offset whose request throws
    // Filled the moment a request is made, before any wait or failure, so it also counts requests
    // that are still held or that end in an exception.
    QList<Pedido> pedidos;
    // Holds a gate only for requests made while `segurar` was set, so an index counts held
    // requests, not all of them: when the first load runs free and the second is held, the second
    // waits at gate 0. The unique_ptr keeps each gate at a fixed address while the vector grows,
    // because the waiting coroutine holds a plain pointer to it.
    std::vector<std::unique_ptr<Portao>> portoes;
    // Counts answers that have passed their gate, failing ones included; `liberar` watches it.
    int respondidas = 0;

    // With five entries and a page size of 2, offset 0 gives the first two, offset 2 the next two
    // and offset 4 only the fifth. That short page is how a list can tell that it has reached the
    // end.
    [[nodiscard]] Pagina responder(const QString &busca, qsizetype inicio) const
    {
        Pagina achadas;
        for (const EntradaDropdown &item : dados) {
            // This comparison minds case, unlike the local filter of the drop-down, so tests that
            // search here must type the text as the titles have it.
            if (!buscaNoServidor || item.titulo.contains(busca))
                achadas.append(item);
        }
        return achadas.mid(inicio, tamanhoPagina > 0 ? tamanhoPagina : -1);
    }

    // The returned lambda points back to this Servidor, which therefore has to outlive every
    // request still waiting at a gate. Tests declare it before the drop-down for that reason.
    DropdownBusca::Carregador carregador()
    {
        // Only locals after the wait: the captures belong to the lambda object.
        return [this](QString busca, qsizetype inicio) -> QCoro::Task<Pagina> {
            // Copied into the coroutine's own frame: `this` is reached through the lambda object,
            // which can be gone by the time the gate opens if the list that held it was destroyed
            // meanwhile.
            Servidor *servidor = this;
            pedidos.append({busca, inicio});
            // The answer is worked out before the wait. A test can then swap `dados` while the
            // request is held and still get the old entries from it, which is what makes a stale
            // answer recognisable.
            const Pagina resposta = responder(busca, inicio);
            // Also settled before the wait, so resetting `falharEm` later does not rescue a held
            // request. An empty optional equals no offset, so by default nothing fails.
            const bool falha = falharEm == inicio;
            Portao *portao = segurar ? portoes.emplace_back(std::make_unique<Portao>()).get() : nullptr;
            // Without a gate the coroutine runs to its end with no suspension, which is why tests
            // that do not hold answers can check the list on the line right after `abrir()`.
            if (portao)
                co_await qCoro(portao, &Portao::aberto);
            // Raised before the throw, so that `liberar` also returns for an answer that fails.
            // Nothing suspends between here and the end of the coroutine.
            ++servidor->respondidas;
            if (falha)
                throw std::runtime_error("servidor fora do ar");
            co_return resposta;
        };
    }

    // Opens the gate of a held answer and waits until the list has taken it (signals resume later).
    [[nodiscard]] bool liberar(qsizetype indice)
    {
        // Read before the gate opens, so the wait below looks for this answer's increment and not
        // for one that was already counted.
        const int antes = respondidas;
        portoes.at(size_t(indice))->abrir();
        // False when the time limit of qWaitFor runs out, for instance if the coroutine never
        // resumes; callers wrap the call in QVERIFY to stop there.
        return QTest::qWaitFor([&] { return respondidas > antes; });
    }
};

// Reads the rows through the model's role, as a view would, so the comparison covers what is shown
// after filtering and not what the loader returned.
QStringList titulos(const QAbstractItemModel &modelo)
{
    QStringList resultado;
    for (int linha = 0; linha < modelo.rowCount(); ++linha)
        resultado << modelo.index(linha, 0).data(ItensDropdown::TituloRole).toString();
    return resultado;
}

QList<bool> selecionados(const QAbstractItemModel &modelo)
{
    QList<bool> resultado;
    for (int linha = 0; linha < modelo.rowCount(); ++linha)
        resultado << modelo.index(linha, 0).data(ItensDropdown::SelecionadoRole).toBool();
    return resultado;
}

// Every other field keeps its default, so two lots built here differ only by id and description.
// The tests on keys rely on that.
Lote lote(qint64 id, const QString &descricao)
{
    Lote resultado;
    resultado.id = id;
    resultado.descricao = descricao;
    return resultado;
}

// Lots described as the lot lists show them; the empty lot is the "no lot" choice.
void descreverLotes(DropdownDe<Lote> &dropdown, bool chavePorId)
{
    // The key decides whether two lots are the same choice. By id, lot 7 "Lote 7" and lot 7 "Lote
    // 7 (cheio)" match; by the whole record they do not. `vazia` follows the id alone, so a lot
    // with id 0 is the empty choice whatever its description says.
    dropdown.setDescricao([chavePorId](const Lote &registro) {
        EntradaDropdown resultado;
        resultado.chave
            = chavePorId ? DropdownDe<Lote>::chaveDoId(registro) : DropdownDe<Lote>::chaveDoRegistro(registro);
        resultado.titulo = registro.descricao;
        resultado.vazia = registro.id == 0;
        resultado.textoFiltro = registro.descricao;
        return resultado;
    });
}

// What happens while the first load is still held: each value is one way of making that load out
// of date.
enum class Depois { Reabrir, Buscar, Fechar };

// The alias on the root is how `mostrar` reaches the field from C++. No controller is set here;
// the field is created without one and receives it afterwards.
const QByteArray cena = "import QtQuick\n"
                        "import QtQuick.Controls\n"
                        "import Dromik\n"
                        "ApplicationWindow {\n"
                        "    width: 700; height: 800; visible: true\n"
                        "    property alias dropdown: dropdown\n"
                        "    SearchableDropdown { id: dropdown; x: 20; y: 20; width: 400; label: \"Lote\" }\n"
                        "}\n";

} // namespace

// Lets the enum be a test data column. The macro has to stand at global scope, hence its place
// after the unnamed namespace.
Q_DECLARE_METATYPE(Depois)

class TestDropdownBusca : public QObject
{
    Q_OBJECT

private:
    // Created once in `initTestCase` and kept for all the tests of the class.
    std::unique_ptr<QmlEnvironment> m_env;

    // The language belongs to the shared settings and not to one test, so a test that changes it
    // has to set it back.
    static void idioma(const QString &codigo)
    {
        FlavorConfig::instance()->values.settingsController->changeLocale(codigo);
    }

    // The field of `cena` over `controller`, in a shown window.
    struct Janela {
        // The engine is declared first so that it is destroyed last, after the objects it created.
        // `window` and `dropdown` only point into the tree that `raiz` owns. Tests declare the
        // Janela after its controller, so the window also goes away before the controller it
        // shows.
        QQmlEngine engine;
        std::unique_ptr<QObject> raiz;
        QQuickWindow *window = nullptr;
        QObject *dropdown = nullptr;
    };

    // Builds the scene, hands it the controller and the form, and waits until the window is
    // exposed, since clicks and keys need a window on screen. Returns false if the QML does not
    // load or the window is not exposed in time.
    static bool mostrar(Janela &janela, DropdownBusca *controller, bool formaDialogo)
    {
        janela.engine.addImportPath(u"qrc:/"_s);
        QQmlComponent component(&janela.engine);
        // The scene comes from memory; the URL only gives it a name for error messages and a base
        // for relative paths.
        component.setData(cena, QUrl(u"qrc:/tst/Cena.qml"_s));
        janela.raiz.reset(component.create());
        if (!janela.raiz) {
            qWarning() << component.errorString();
            return false;
        }
        janela.window = qobject_cast<QQuickWindow *>(janela.raiz.get());
        janela.dropdown = janela.raiz->property("dropdown").value<QObject *>();
        janela.dropdown->setProperty("controller", QVariant::fromValue(controller));
        janela.dropdown->setProperty("formaDialogo", formaDialogo);
        return QTest::qWaitForWindowExposed(janela.window);
    }

    // The title alone is not enough, as other items may carry the same text; requiring a valid
    // `index` keeps to drawn entries. The closed field draws its chosen value as such an entry
    // too, so this finds rows of the open list and the value in the field. Null when nothing
    // visible matches.
    static QQuickItem *entradaNaTela(const Janela &janela, const QString &titulo)
    {
        return acharEntreTodos(janela.window->contentItem(), [&](QQuickItem *item) {
            return item->isVisible() && item->property("titulo").toString() == titulo
                && item->property("index").isValid();
        });
    }

    // Only visible items count, so null also means that the item exists but is hidden, as inside a
    // closed list.
    static QQuickItem *porNome(const Janela &janela, const QString &nome)
    {
        return acharEntreTodos(janela.window->contentItem(),
                               [&](QQuickItem *item) { return item->isVisible() && item->objectName() == nome; });
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The environment comes before the language change, and Portuguese is then the language
        // the tests start from.
        m_env = std::make_unique<QmlEnvironment>();
        idioma(u"pt"_s);
    }

    // --- loading

    void carregaACadaAbertura()
    {
        Servidor servidor;
        servidor.dados = entradas({u"A"_s, u"B"_s});
        DropdownBusca dropdown;
        // Checks the model's signals and indexes at every change and reports a breach as a failure
        // of the running test, so the steps below also prove that rows are inserted and removed
        // consistently.
        QAbstractItemModelTester tester(dropdown.itens(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        dropdown.setCarregador(servidor.carregador());
        QSignalSpy recarregada(&dropdown, &DropdownBusca::recarregada);

        dropdown.abrir();
        QCOMPARE(titulos(*dropdown.itens()), (QStringList{u"A"_s, u"B"_s}));
        QCOMPARE(servidor.pedidos, (QList<Pedido>{{QString(), 0}}));
        QVERIFY(!dropdown.carregando());
        QVERIFY(!dropdown.temMais()); // no page size: one request is everything
        QCOMPARE(recarregada.size(), 1);

        // Nothing of the last opening is shown while the next one loads.
        dropdown.fechar();
        servidor.dados = entradas({u"C"_s});
        // Holding this answer makes the state between opening and loading visible: loading is on
        // and the list is already empty, although A and B were there before.
        servidor.segurar = true;
        dropdown.abrir();
        QVERIFY(dropdown.carregando());
        QCOMPARE(titulos(*dropdown.itens()), QStringList());
        // Gate 0, although this is the second request: the first one was not held and took no
        // gate.
        QVERIFY(servidor.liberar(0));
        QCOMPARE(titulos(*dropdown.itens()), QStringList{u"C"_s});
        QVERIFY(!dropdown.carregando());
        QCOMPARE(servidor.pedidos.size(), 2);
        QCOMPARE(recarregada.size(), 2);
    }

    void buscaEsperaAPausa()
    {
        Servidor servidor;
        servidor.dados = entradas({u"ab1"_s, u"ab2"_s, u"c"_s});
        DropdownBusca dropdown;
        dropdown.setCarregador(servidor.carregador());
        // Even a pause of zero goes through the event loop, so a search never starts inside
        // `setBusca` itself. This keeps the test quick without losing the difference between a
        // keystroke and a search.
        dropdown.setAtrasoBusca(0ms);
        dropdown.abrir();
        // A position other than zero, so that the reset checked after the search can be seen.
        dropdown.setPosicaoRolagem(120);

        dropdown.setBusca(u"a"_s);
        dropdown.setBusca(u"ab"_s);
        QCOMPARE(servidor.pedidos.size(), 1); // not at the keystroke
        QTRY_COMPARE(servidor.pedidos.size(), 2);
        QCOMPARE(servidor.pedidos.last(), Pedido(u"ab"_s, 0));
        QCOMPARE(titulos(*dropdown.itens()), (QStringList{u"ab1"_s, u"ab2"_s}));
        QCOMPARE(dropdown.posicaoRolagem(), 0.0); // a new list starts at the top
        nadaAconteceEm(20ms); // room for a search of the first keystroke, had it been made apart
        QCOMPARE(servidor.pedidos.size(), 2); // the two keystrokes made one search

        // Closed, typing loads nothing; the next opening uses the text.
        dropdown.fechar();
        dropdown.setBusca(u"c"_s);
        nadaAconteceEm(20ms); // room for the search it must not make
        QCOMPARE(servidor.pedidos.size(), 2);
        // An opening does not wait for the pause: its request is already recorded on the next
        // line.
        dropdown.abrir();
        QCOMPARE(servidor.pedidos.last(), Pedido(u"c"_s, 0));
    }

    // Each row: whether the stale load is a next page, what starts the newer load, the list after the
    // stale answer finally arrives.
    void respostaAtrasadaDescartada_data()
    {
        QTest::addColumn<bool>("paginaSeguinte");
        QTest::addColumn<Depois>("depois");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("opening, then reopened") << false << Depois::Reabrir << QStringList{u"N1"_s};
        QTest::newRow("opening, then a new search") << false << Depois::Buscar << QStringList{u"N1"_s};
        QTest::newRow("opening, then closed") << false << Depois::Fechar << QStringList();
        QTest::newRow("next page, then reopened") << true << Depois::Reabrir << QStringList{u"N1"_s};
        // Closing keeps what had been loaded: the first page stays, and the late second page (V3,
        // V4) must not be added to it. In the row where the opening itself was held there was no
        // page yet, so the list stays empty.
        QTest::newRow("next page, then closed") << true << Depois::Fechar << QStringList{u"V1"_s, u"V2"_s};
    }

    void respostaAtrasadaDescartada()
    {
        QFETCH(bool, paginaSeguinte);
        QFETCH(Depois, depois);
        QFETCH(QStringList, esperado);
        Servidor servidor;
        servidor.dados = entradas({u"V1"_s, u"V2"_s, u"V3"_s, u"V4"_s});
        // The server cuts its answers by this size and the drop-down learns its own from the
        // second argument of `setCarregador`. The two have to agree, since the drop-down tells a
        // last page by its length.
        servidor.tamanhoPagina = 2;
        DropdownBusca dropdown;
        QAbstractItemModelTester tester(dropdown.itens(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        dropdown.setCarregador(servidor.carregador(), 2);
        dropdown.setAtrasoBusca(0ms);
        // In both branches exactly one request is held, so the stale answer is always at gate 0.
        // For the next page, the first load has to run free, or there would be nothing to continue
        // from.
        if (paginaSeguinte) {
            dropdown.abrir();
            servidor.segurar = true;
            dropdown.carregarMais();
        } else {
            servidor.segurar = true;
            dropdown.abrir();
        }
        QVERIFY(dropdown.carregando());
        // From here new requests answer at once, while the held one keeps its gate. The newer load
        // therefore finishes first and the older answer arrives last, the order this test is
        // about.
        servidor.segurar = false;
        servidor.dados = entradas({u"N1"_s});
        switch (depois) {
        case Depois::Reabrir:
            dropdown.fechar();
            dropdown.abrir();
            break;
        case Depois::Buscar:
            dropdown.setBusca(u"N"_s);
            // Request 1 was the held opening and request 2 is the search, which starts only once
            // the event loop runs.
            QTRY_COMPARE(servidor.pedidos.size(), 2);
            break;
        case Depois::Fechar:
            dropdown.fechar();
            break;
        }
        // The old request is still waiting at its gate, yet the list no longer counts as loading:
        // only the newest load matters, and a closed list has none.
        QVERIFY(!dropdown.carregando());

        QVERIFY(servidor.liberar(0));
        QCOMPARE(titulos(*dropdown.itens()), esperado);
        QVERIFY(!dropdown.carregando());
    }

    // Entries: three with filter texts in mixed case and one without.
    void filtroLocal_data()
    {
        QTest::addColumn<QString>("busca");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("lower case finds upper") << u"bloco a"_s << QStringList{u"Lote 1"_s, u"Lote 3"_s};
        QTest::newRow("upper case finds lower") << u"L02"_s << QStringList{u"Lote 2"_s};
        QTest::newRow("inside the text") << u"OCO"_s << QStringList{u"Lote 1"_s, u"Lote 2"_s, u"Lote 3"_s};
        QTest::newRow("the title is not searched") << u"Lote"_s << QStringList();
        QTest::newRow("cleared again: everything")
            << QString() << QStringList{u"Lote 1"_s, u"Lote 2"_s, u"Lote 3"_s, u"Lote 4"_s};
    }

    void filtroLocal()
    {
        QFETCH(QString, busca);
        QFETCH(QStringList, esperado);
        Servidor servidor;
        // The titles all contain "Lote" but no filter text does, which lets a row tell apart a
        // search in the title from one in the filter text.
        servidor.dados = {entrada(u"Lote 1"_s, u"L01 BLOCO A"_s), entrada(u"Lote 2"_s, u"l02 bloco b"_s),
                          entrada(u"Lote 3"_s, u"L03 Bloco A"_s), entrada(u"Lote 4"_s)};
        // The server returns all four entries whatever is typed, so any narrowing seen below is
        // the drop-down's own work.
        servidor.buscaNoServidor = false;
        DropdownBusca dropdown;
        QAbstractItemModelTester tester(dropdown.itens(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        dropdown.setCarregador(servidor.carregador());
        dropdown.setFiltroLocal(true);
        dropdown.setAtrasoBusca(0ms);
        dropdown.abrir();
        // A first search that matches nothing, so that each row starts from an empty list and the
        // row with no text really has something to clear. It is request 2; the row's own search is
        // request 3.
        dropdown.setBusca(u"x"_s);
        QTRY_COMPARE(servidor.pedidos.size(), 2);

        dropdown.setBusca(busca);
        QTRY_COMPARE(servidor.pedidos.size(), 3);
        QCOMPARE(servidor.pedidos.last(), Pedido(busca, 0)); // the loader hears the text too
        QCOMPARE(titulos(*dropdown.itens()), esperado);
    }

    // --- pages

    void paginasAteAUltimaCurta()
    {
        Servidor servidor;
        servidor.dados = entradas({u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s});
        servidor.tamanhoPagina = 2;
        DropdownBusca dropdown;
        QAbstractItemModelTester tester(dropdown.itens(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        dropdown.setCarregador(servidor.carregador(), 2);

        dropdown.carregarMais(); // closed: nothing
        QVERIFY(servidor.pedidos.isEmpty());
        dropdown.abrir();
        // The first page came full, 2 of 2, so there may be more; a list cannot know otherwise
        // until a page falls short.
        QVERIFY(dropdown.temMais());

        // Held, so that the second of the two calls below arrives while the first is still
        // loading.
        servidor.segurar = true;
        dropdown.carregarMais();
        dropdown.carregarMais(); // already loading: ignored
        QCOMPARE(servidor.pedidos.size(), 2);
        QVERIFY(servidor.liberar(0));
        servidor.segurar = false;
        QCOMPARE(titulos(*dropdown.itens()), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
        QVERIFY(dropdown.temMais());

        dropdown.carregarMais();
        QCOMPARE(titulos(*dropdown.itens()), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
        QVERIFY(!dropdown.temMais()); // the short page was the last
        dropdown.carregarMais();
        // The last call left no trace: after the short page at offset 4 no fourth request is made.
        QCOMPARE(servidor.pedidos, (QList<Pedido>{{QString(), 0}, {QString(), 2}, {QString(), 4}}));
    }

    // The next page starts after what was loaded, not after what the filter left on screen.
    void paginaSeguinteContaOQueFoiCarregado()
    {
        Servidor servidor;
        // Of the first page, "par" and "impar", the search "IMP" keeps only the second entry. One
        // row is then on screen while two were loaded.
        servidor.dados = {entrada(u"1"_s, u"par"_s), entrada(u"2"_s, u"impar"_s), entrada(u"3"_s, u"outro"_s)};
        servidor.tamanhoPagina = 2;
        servidor.buscaNoServidor = false;
        DropdownBusca dropdown;
        dropdown.setCarregador(servidor.carregador(), 2);
        dropdown.setFiltroLocal(true);
        dropdown.setBusca(u"IMP"_s);
        dropdown.abrir();
        QCOMPARE(titulos(*dropdown.itens()), QStringList{u"2"_s});
        dropdown.carregarMais();
        // Offset 2 is the number loaded. Counting the single row shown would give offset 1 and
        // fetch entry "2" a second time.
        QCOMPARE(servidor.pedidos.last(), Pedido(u"IMP"_s, 2));
        // The second page held only "outro", which the filter drops, so the load changes nothing
        // on screen.
        QCOMPARE(titulos(*dropdown.itens()), QStringList{u"2"_s});
    }

    // --- choices

    // Chosen: lot 7 "Lote 7". Each row: the lot the list loads, whether keys are ids, whether it shows
    // as the choice.
    void chaveDecideASelecao_data()
    {
        QTest::addColumn<Lote>("carregado");
        QTest::addColumn<bool>("porId");
        QTest::addColumn<bool>("selecionado");
        QTest::newRow("same record, field by field") << lote(7, u"Lote 7"_s) << false << true;
        QTest::newRow("same id, other text, field by field") << lote(7, u"Lote 7 (cheio)"_s) << false << false;
        QTest::newRow("same id, other text, by id") << lote(7, u"Lote 7 (cheio)"_s) << true << true;
        QTest::newRow("other id, same text, by id") << lote(8, u"Lote 7"_s) << true << false;
    }

    void chaveDecideASelecao()
    {
        QFETCH(Lote, carregado);
        QFETCH(bool, porId);
        QFETCH(bool, selecionado);
        QObject dono;
        DropdownDe<Lote> dropdown(&dono);
        descreverLotes(dropdown, porId);
        // This coroutine never waits, so its capture is read before the loader call returns and
        // the lambda object cannot be gone by then.
        dropdown.setCarregador([carregado](QString, qsizetype) -> QCoro::Task<QList<Lote>> {
            co_return QList<Lote>{lote(1, u"Lote 1"_s), carregado};
        });
        // Chosen before anything is loaded, and not taken from the list, so only the key can link
        // this choice to a loaded row.
        dropdown.escolher(lote(7, u"Lote 7"_s));
        DropdownBusca &controlador = *dropdown.controlador();
        QAbstractItemModelTester tester(controlador.itens(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        controlador.abrir();
        QCOMPARE(selecionados(*controlador.itens()), (QList<bool>{false, selecionado}));

        // A new choice moves the mark.
        controlador.escolherIndice(0);
        QCOMPARE(selecionados(*controlador.itens()), (QList<bool>{true, false}));
    }

    void escolhasRodamOHandler()
    {
        QObject dono;
        DropdownDe<Lote> dropdown(&dono);
        descreverLotes(dropdown, true);
        dropdown.setCarregador([](QString, qsizetype) -> QCoro::Task<QList<Lote>> {
            co_return QList<Lote>{lote(1, u"Lote 1"_s), lote(2, u"Lote 2"_s)};
        });
        QList<std::optional<Lote>> recebidos;
        // The handler hears choices made in code, taps and the clearing alike, the last as an
        // empty optional. Only a tap also emits `escolhidoPeloUsuario`, which is how the two are
        // told apart below.
        dropdown.setAoEscolher([&](const std::optional<Lote> &escolhido) { recebidos << escolhido; });
        DropdownBusca &controlador = *dropdown.controlador();
        QSignalSpy mudou(&controlador, &DropdownBusca::escolhaChanged);
        QSignalSpy doUsuario(&controlador, &DropdownBusca::escolhidoPeloUsuario);
        QVERIFY(!controlador.temEscolha());
        QCOMPARE(dropdown.escolhido(), std::nullopt);

        dropdown.escolher(lote(9, u"Lote 9"_s)); // the model's own choice: a lot not in the list
        QCOMPARE(recebidos, (QList<std::optional<Lote>>{lote(9, u"Lote 9"_s)}));
        QCOMPARE(dropdown.escolhido(), lote(9, u"Lote 9"_s));
        QVERIFY(controlador.temEscolha());
        QCOMPARE(controlador.tituloEscolhido(), u"Lote 9"_s);
        // `escolha()` is a model of its own with one row for the chosen entry, so the field can
        // draw a choice the list does not hold. It has no rows when nothing is chosen.
        QCOMPARE(titulos(*controlador.escolha()), QStringList{u"Lote 9"_s});
        QCOMPARE(doUsuario.size(), 0);

        controlador.abrir();
        controlador.escolherIndice(1); // the user's tap
        QCOMPARE(recebidos.last(), lote(2, u"Lote 2"_s));
        QCOMPARE(dropdown.escolhido(), lote(2, u"Lote 2"_s));
        QCOMPARE(doUsuario.size(), 1);

        dropdown.limparEscolha();
        QCOMPARE(recebidos.size(), 3);
        QCOMPARE(recebidos.last(), std::nullopt);
        QVERIFY(!controlador.temEscolha());
        QCOMPARE(dropdown.escolhido(), std::nullopt);
        QCOMPARE(titulos(*controlador.escolha()), QStringList());
        QCOMPARE(selecionados(*controlador.itens()), (QList<bool>{false, false}));
        // One change for each step: lot 9 from code, lot 2 by tap, then the clearing.
        QCOMPARE(mudou.size(), 3);
    }

    void tapQueNaoEscolhe_data()
    {
        QTest::addColumn<int>("indice");
        QTest::newRow("disabled entry") << 1;
        // There are three entries, rows 0 to 2, so 3 is the first index out of range.
        QTest::newRow("past the end") << 3;
        QTest::newRow("negative") << -1;
    }

    void tapQueNaoEscolhe()
    {
        QFETCH(int, indice);
        Servidor servidor;
        servidor.dados = {entrada(u"A"_s), entrada(u"B"_s, {}, false), entrada(u"C"_s)};
        DropdownBusca dropdown;
        dropdown.setCarregador(servidor.carregador());
        int chamadas = 0;
        dropdown.setAoEscolher([&](const EntradaDropdown *) { ++chamadas; });
        QSignalSpy doUsuario(&dropdown, &DropdownBusca::escolhidoPeloUsuario);
        dropdown.abrir();
        // Confirms that row 1 really is the disabled entry, or the first data row would prove
        // nothing.
        QCOMPARE(dropdown.itens()->index(1, 0).data(ItensDropdown::HabilitadoRole).toBool(), false);

        dropdown.escolherIndice(indice);
        QCOMPARE(chamadas, 0);
        QVERIFY(!dropdown.temEscolha());
        QCOMPARE(doUsuario.size(), 0);
    }

    void escolhaDoRegistroVazio()
    {
        QObject dono;
        DropdownDe<Lote> dropdown(&dono);
        descreverLotes(dropdown, true);
        // Starts empty, so the comparison at the end also proves that the handler ran: an empty
        // optional and an optional holding the empty lot are different answers.
        std::optional<Lote> recebido;
        dropdown.setAoEscolher([&](const std::optional<Lote> &escolhido) { recebido = escolhido; });
        DropdownBusca &controlador = *dropdown.controlador();
        QVERIFY(!controlador.escolhaVazia());

        dropdown.escolher(Lote::empty);
        // The empty record counts as a choice, unlike no choice at all: both flags are true here,
        // while after `limparEscolha` there is no choice.
        QVERIFY(controlador.temEscolha());
        QVERIFY(controlador.escolhaVazia());
        QCOMPARE(controlador.escolha()->rowCount(), 0); // no value to draw: the field shows its text
        QCOMPARE(recebido, Lote::empty); // the owner still hears of the "no lot" choice
    }

    // --- failures and lifetimes

    // Each row: whether the loader throws before it ever waits, and the offset whose request fails.
    void carregadorQueFalha_data()
    {
        QTest::addColumn<bool>("antesDeEsperar");
        QTest::addColumn<qsizetype>("falhaEm");
        QTest::newRow("first page, after waiting") << false << qsizetype(0);
        QTest::newRow("next page, after waiting") << false << qsizetype(2);
        QTest::newRow("thrown before waiting") << true << qsizetype(0);
    }

    void carregadorQueFalha()
    {
        QFETCH(bool, antesDeEsperar);
        QFETCH(qsizetype, falhaEm);
        Servidor servidor;
        servidor.dados = entradas({u"1"_s, u"2"_s, u"3"_s});
        servidor.tamanhoPagina = 2;
        servidor.falharEm = falhaEm;
        servidor.segurar = true;
        DropdownBusca dropdown;
        // The lambda in this branch contains no co_await or co_return, so it is an ordinary
        // function: the exception leaves the call itself, before any task exists. The other branch
        // throws inside the coroutine, after its gate, and the exception travels through the task.
        // The drop-down has to take both.
        if (antesDeEsperar)
            dropdown.setCarregador(
                [](QString, qsizetype) -> QCoro::Task<Pagina> { throw std::runtime_error("servidor fora do ar"); });
        else
            dropdown.setCarregador(servidor.carregador(), 2);

        // Expects the warning that reports the failure; the test also fails if that warning is
        // never printed.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"failed: servidor fora do ar"_s));
        dropdown.abrir();
        if (!antesDeEsperar)
            QVERIFY(servidor.liberar(0));
        // In this row the opening succeeds and fills a page, and the second request, at gate 1, is
        // the one that fails.
        if (falhaEm > 0) {
            dropdown.carregarMais();
            QVERIFY(servidor.liberar(1));
        }
        // Empty in all rows, also when only the next page failed: the entries of the first page
        // are dropped as well.
        QCOMPARE(titulos(*dropdown.itens()), QStringList());
        QVERIFY(!dropdown.carregando());
        QVERIFY(!dropdown.temMais());
        QVERIFY(dropdown.falhou()); // told as a failure, never as an empty list

        // Nothing is stuck: the next opening loads.
        servidor.falharEm.reset();
        servidor.segurar = false;
        // Needed by the row whose loader throws at once, as that loader would fail again. The list
        // is still open here, and `abrir()` loads afresh all the same.
        dropdown.setCarregador(servidor.carregador(), 2);
        dropdown.abrir();
        QCOMPARE(titulos(*dropdown.itens()), (QStringList{u"1"_s, u"2"_s}));
        QVERIFY(!dropdown.falhou());
    }

    void destruidaComCargaPendente_data()
    {
        QTest::addColumn<bool>("tipada");
        QTest::newRow("bare list") << false;
        QTest::newRow("typed front, its owner deleted") << true;
    }

    void destruidaComCargaPendente()
    {
        QFETCH(bool, tipada);
        Servidor servidor;
        servidor.dados = entradas({u"A"_s});
        servidor.segurar = true;
        auto dono = std::make_unique<QObject>();
        // Becomes null when the controller is destroyed, which the test uses to see that it went
        // with its owner.
        QPointer<DropdownBusca> controlador;
        if (tipada) {
            // This front is a local that ends with the block, while its controller lives on
            // through `dono`. The loader and the description must therefore go on working without
            // the DropdownDe object.
            DropdownDe<QString> dropdown(dono.get());
            dropdown.setDescricao([](const QString &texto) { return entrada(texto); });
            Servidor *alvo = &servidor;
            dropdown.setCarregador([alvo](QString busca, qsizetype inicio) -> QCoro::Task<QList<QString>> {
                // Kept as a local so that the inner lambda lives in this coroutine's frame for the
                // whole wait. `alvo` is read only before the wait, and afterwards only `pagina`
                // and `textos` are used.
                const DropdownBusca::Carregador carregar = alvo->carregador();
                const Pagina pagina = co_await carregar(std::move(busca), inicio);
                QList<QString> textos;
                for (const EntradaDropdown &item : pagina)
                    textos << item.titulo;
                co_return textos;
            });
            controlador = dropdown.controlador();
        } else {
            controlador = new DropdownBusca(dono.get());
            controlador->setCarregador(servidor.carregador());
        }
        controlador->abrir();
        QVERIFY(controlador->carregando());

        // Destroys the controller through its parent while the request is still held at its gate.
        dono.reset();
        QVERIFY(!controlador);
        QVERIFY(servidor.liberar(0)); // the answer finds nobody; no crash, nothing leaks (asan)
    }

    void handlerQueApagaALista()
    {
        Servidor servidor;
        servidor.dados = entradas({u"A"_s});
        // A plain pointer, because the handler deletes the object itself.
        auto *dropdown = new DropdownBusca;
        QPointer<DropdownBusca> vivo(dropdown);
        dropdown->setCarregador(servidor.carregador());
        // The handler is stored in the very object it deletes. The delete has to stay its last
        // step, after the entry has been looked at, and the drop-down must not touch its own
        // members once the handler returns.
        dropdown->setAoEscolher([dropdown](const EntradaDropdown *escolhida) {
            QVERIFY(escolhida);
            QCOMPARE(escolhida->titulo, u"A"_s);
            delete dropdown; // the screen closes at the choice
        });
        dropdown->abrir();
        dropdown->escolherIndice(0);
        QVERIFY(!vivo);
    }

    // --- the field in a window

    void toqueNaEntrada_data()
    {
        // The two forms the field can open in. Other window tests reuse these rows by calling this
        // function from their own data functions.
        QTest::addColumn<bool>("formaDialogo");
        QTest::newRow("menu") << false;
        QTest::newRow("dialog") << true;
    }

    void toqueNaEntrada()
    {
        QFETCH(bool, formaDialogo);
        Servidor servidor;
        servidor.dados = {entrada(u"A"_s), entrada(u"B"_s, {}, false), entrada(u"C"_s)};
        DropdownBusca controlador;
        controlador.setCarregador(servidor.carregador());
        QStringList escolhidas;
        controlador.setAoEscolher([&](const EntradaDropdown *escolhida) { escolhidas << escolhida->titulo; });
        Janela janela;
        QVERIFY(mostrar(janela, &controlador, formaDialogo));

        clicar(janela.window, qobject_cast<QQuickItem *>(janela.dropdown));
        QTRY_VERIFY(janela.dropdown->property("aberto").toBool());
        QCOMPARE(servidor.pedidos.size(), 1);
        // The property says open before the rows need be drawn, so the test waits for the last row
        // before it clicks on one.
        QTRY_VERIFY(entradaNaTela(janela, u"C"_s));

        clicar(janela.window, entradaNaTela(janela, u"B"_s)); // disabled: the list stays open
        QVERIFY(escolhidas.isEmpty());
        QVERIFY(janela.dropdown->property("aberto").toBool());

        clicar(janela.window, entradaNaTela(janela, u"C"_s));
        QCOMPARE(escolhidas, QStringList{u"C"_s});
        QTRY_VERIFY(!janela.dropdown->property("aberto").toBool());
        QTRY_VERIFY(entradaNaTela(janela, u"C"_s)); // the chosen value, drawn in the closed field
        // Entry A shows only in the list, so its absence proves the list is gone and that the C
        // found above is the one in the field.
        QVERIFY(!entradaNaTela(janela, u"A"_s));

        // Disabled, the field does not open.
        janela.dropdown->setProperty("enabled", false);
        clicar(janela.window, qobject_cast<QQuickItem *>(janela.dropdown));
        QVERIFY(esperarQuadro(janela.window)); // a tap opens the list at once: a frame later it would show
        QVERIFY(!janela.dropdown->property("aberto").toBool());
        QCOMPARE(servidor.pedidos.size(), 1);
    }

    void rolagemVoltaAoReabrir_data() { toqueNaEntrada_data(); }

    void rolagemVoltaAoReabrir()
    {
        QFETCH(bool, formaDialogo);
        Servidor servidor;
        for (int numero = 1; numero <= 60; ++numero)
            servidor.dados.append(entrada(u"Lote %1"_s.arg(numero)));
        DropdownBusca controlador;
        controlador.setCarregador(servidor.carregador());
        Janela janela;
        QVERIFY(mostrar(janela, &controlador, formaDialogo));

        QMetaObject::invokeMethod(janela.dropdown, "abrir");
        QTRY_VERIFY(porNome(janela, u"listaDropdown"_s));
        QPointer<QQuickItem> lista = porNome(janela, u"listaDropdown"_s);
        // The scroll position can only be set once the rows are there; 60 entries make the content
        // tall enough to reach 400.
        QTRY_VERIFY(lista->property("count").toInt() == 60);
        lista->setProperty("contentY", 400.0);
        // The controller hears of the scroll at once. It keeps the position while the list is
        // closed, so it can be given back at the next opening.
        QCOMPARE(controlador.posicaoRolagem(), 400.0);

        QMetaObject::invokeMethod(janela.dropdown, "fechar");
        QTRY_VERIFY(!janela.dropdown->property("aberto").toBool());
        QMetaObject::invokeMethod(janela.dropdown, "abrir");
        QTRY_VERIFY(janela.dropdown->property("aberto").toBool());
        // The list was loaded again, so the position below was restored over a fresh load and not
        // merely left as it stood.
        QCOMPARE(servidor.pedidos.size(), 2);
        // Waited for, since the position can only return once the reloaded rows have given the
        // list its height again.
        QTRY_COMPARE(lista->property("contentY").toReal(), 400.0);
    }

    // A drag over the entries scrolls the list and chooses nothing.
    void arrastarRolaSemEscolher_data() { toqueNaEntrada_data(); }

    void arrastarRolaSemEscolher()
    {
        QFETCH(bool, formaDialogo);
        Servidor servidor;
        for (int numero = 1; numero <= 60; ++numero)
            servidor.dados.append(entrada(u"Lote %1"_s.arg(numero)));
        DropdownBusca controlador;
        controlador.setCarregador(servidor.carregador());
        QStringList escolhidas;
        controlador.setAoEscolher([&](const EntradaDropdown *escolhida) { escolhidas << escolhida->titulo; });
        Janela janela;
        QVERIFY(mostrar(janela, &controlador, formaDialogo));

        QMetaObject::invokeMethod(janela.dropdown, "abrir");
        QTRY_VERIFY(porNome(janela, u"listaDropdown"_s));
        QPointer<QQuickItem> lista = porNome(janela, u"listaDropdown"_s);
        QTRY_VERIFY(lista->property("count").toInt() == 60);
        // Waits until the popup has finished opening: the point below is worked out once, and an
        // item still moving would leave it in the wrong place.
        QTRY_VERIFY(popupAberto(lista));

        // Starts 20 pixels above the lower edge, at mid-width, to leave room for an upward drag
        // within the list.
        const QPoint inicio = lista->mapToScene(QPointF(lista->width() / 2, lista->height() - 20)).toPoint();
        QTest::mousePress(janela.window, Qt::LeftButton, {}, inicio);
        // Ten steps of 15 pixels make 150 in all. Small moves are read as a drag, where one jump
        // from press to release might not be.
        for (int passo = 1; passo <= 10; ++passo)
            QTest::mouseMove(janela.window, inicio - QPoint(0, passo * 15));
        QTest::mouseRelease(janela.window, Qt::LeftButton, {}, inicio - QPoint(0, 150));
        // Less than the 150 pixels dragged, because the first part of the movement is spent before
        // it counts as a drag.
        QTRY_VERIFY(lista->property("contentY").toReal() > 50);
        QVERIFY(escolhidas.isEmpty());
        QVERIFY(janela.dropdown->property("aberto").toBool());
    }

    // A search belongs to the opening it was typed in: the next opening shows the whole list again.
    void buscaApagadaAoFechar_data() { toqueNaEntrada_data(); }

    void buscaApagadaAoFechar()
    {
        QFETCH(bool, formaDialogo);
        Servidor servidor;
        servidor.dados = entradas({u"A1"_s, u"B1"_s, u"B2"_s});
        DropdownBusca controlador;
        controlador.setCarregador(servidor.carregador());
        controlador.setAtrasoBusca(0ms);
        Janela janela;
        QVERIFY(mostrar(janela, &controlador, formaDialogo));

        clicar(janela.window, qobject_cast<QQuickItem *>(janela.dropdown));
        QTRY_VERIFY(entradaNaTela(janela, u"A1"_s));
        QPointer<QQuickItem> busca = porNome(janela, u"buscaDropdown"_s);
        QVERIFY(busca);
        // Keys are sent to the window and go to whichever item has the focus, so typing earlier
        // could miss the search field.
        QTRY_VERIFY(busca->hasActiveFocus());
        QTest::keyClick(janela.window, 'B');
        QTRY_VERIFY(!entradaNaTela(janela, u"A1"_s));
        QCOMPARE(servidor.pedidos.last(), Pedido(u"B"_s, 0));

        QTest::keyClick(janela.window, Qt::Key_Escape);
        QTRY_VERIFY(!janela.dropdown->property("aberto").toBool());
        clicar(janela.window, qobject_cast<QQuickItem *>(janela.dropdown));
        QTRY_VERIFY(janela.dropdown->property("aberto").toBool());
        // The reopened list asks with no text, so the forgetting reaches the request and not just
        // the field on screen.
        QCOMPARE(servidor.pedidos.last(), Pedido(QString(), 0));
        QTRY_VERIFY(entradaNaTela(janela, u"A1"_s));
        QCOMPARE(busca->property("text").toString(), QString());
    }

    // The chosen entry follows the list: a new load that holds it again (its counter gone up meanwhile) shows it
    // afresh in the closed field, without choosing it again.
    void escolhidaAcompanhaALista()
    {
        Servidor servidor;
        servidor.dados = {entrada(u"A"_s), entrada(u"B"_s)};
        // Replaces the default subtitle, while the key stays "A". That is what lets the next load
        // be recognised as the same entry with newer text.
        servidor.dados[0].subtitulo = u"2/3"_s;
        DropdownBusca dropdown;
        dropdown.setCarregador(servidor.carregador());
        int escolhas = 0;
        dropdown.setAoEscolher([&](const EntradaDropdown *) { ++escolhas; });
        dropdown.abrir();
        QTRY_COMPARE(servidor.respondidas, 1);
        dropdown.escolherIndice(0);
        QCOMPARE(dropdown.subtituloEscolhido(), u"2/3"_s);
        QCOMPARE(escolhas, 1);

        servidor.dados[0].subtitulo = u"3/3"_s;
        // Opened again without being closed, which is enough to start a new load.
        dropdown.abrir();
        QTRY_COMPARE(servidor.respondidas, 2);
        QCOMPARE(dropdown.subtituloEscolhido(), u"3/3"_s);
        // The refreshed entry replaces the chosen one without running the handler, so the owner
        // does not take it for a new choice.
        QCOMPARE(escolhas, 1);

        // A list without it leaves the choice as it was.
        servidor.dados = {entrada(u"B"_s)};
        dropdown.abrir();
        QTRY_COMPARE(servidor.respondidas, 3);
        QCOMPARE(dropdown.tituloEscolhido(), u"A"_s);
        QCOMPARE(dropdown.subtituloEscolhido(), u"3/3"_s);
    }

    // An entry whose chosen title reads otherwise than its row: the list shows the row's, the closed field the
    // chosen one, also once a new load has shown it afresh.
    void tituloEscolhidoDiferenteDaLinha()
    {
        Servidor servidor;
        servidor.dados = {entrada(u"TCLU1234561 - REM-8101"_s), entrada(u"MSCU7654321 - REM-8102"_s)};
        // Set only on the first entry; the second has none and serves at the end to show the
        // fallback to the row's title.
        servidor.dados[0].tituloEscolhido = u"TCLU1234561"_s;
        servidor.dados[0].subtitulo = u"2200 - DRY"_s;
        DropdownBusca dropdown;
        dropdown.setCarregador(servidor.carregador());
        dropdown.abrir();
        QTRY_COMPARE(servidor.respondidas, 1);
        const auto titulo = [](const ItensDropdown *itens, int linha) {
            return itens->data(itens->index(linha), ItensDropdown::TituloRole).toString();
        };
        QCOMPARE(titulo(dropdown.itens(), 0), u"TCLU1234561 - REM-8101"_s);

        dropdown.escolherIndice(0);
        QCOMPARE(dropdown.tituloEscolhido(), u"TCLU1234561"_s);
        QCOMPARE(dropdown.subtituloEscolhido(), u"2200 - DRY"_s);
        // The same role gives different text in the two models: the row's title in `itens()`, the
        // chosen title in `escolha()`.
        QCOMPARE(titulo(dropdown.escolha(), 0), u"TCLU1234561"_s);
        QCOMPARE(titulo(dropdown.itens(), 0), u"TCLU1234561 - REM-8101"_s);

        dropdown.abrir();
        QTRY_COMPARE(servidor.respondidas, 2);
        QCOMPARE(titulo(dropdown.escolha(), 0), u"TCLU1234561"_s);

        // An entry without one shows its row's title.
        dropdown.escolherIndice(1);
        QCOMPARE(dropdown.tituloEscolhido(), u"MSCU7654321 - REM-8102"_s);
        QCOMPARE(titulo(dropdown.escolha(), 0), u"MSCU7654321 - REM-8102"_s);
    }

    // A letter taken back searches again: locally, the list widens to what the shorter text finds; on the
    // server, the shorter text is asked for.
    void buscaDeNovoAposApagar_data()
    {
        QTest::addColumn<bool>("filtroLocal");
        QTest::newRow("local filter") << true;
        QTest::newRow("server search") << false;
    }

    void buscaDeNovoAposApagar()
    {
        QFETCH(bool, filtroLocal);
        Servidor servidor;
        servidor.dados
            = {entrada(u"Vão 56"_s, u"Vão 56"_s), entrada(u"Vão 57"_s, u"Vão 57"_s), entrada(u"Vão 61"_s, u"Vão 61"_s)};
        // Exactly one side narrows the list in each row, so the same expected titles prove the
        // server search and the local filter separately.
        servidor.buscaNoServidor = !filtroLocal;
        DropdownBusca controlador;
        controlador.setCarregador(servidor.carregador());
        controlador.setFiltroLocal(filtroLocal);
        controlador.setAtrasoBusca(0ms);
        Janela janela;
        QVERIFY(mostrar(janela, &controlador, false));

        clicar(janela.window, qobject_cast<QQuickItem *>(janela.dropdown));
        QTRY_VERIFY(entradaNaTela(janela, u"Vão 61"_s));
        QPointer<QQuickItem> busca = porNome(janela, u"buscaDropdown"_s);
        QVERIFY(busca);
        QTRY_VERIFY(busca->hasActiveFocus());
        QTest::keyClick(janela.window, '5');
        QTest::keyClick(janela.window, '7');
        // Only "Vão 57" contains "57". Waiting for this result makes sure the first search is over
        // before the letter is taken back.
        QTRY_COMPARE(titulos(*controlador.itens()), QStringList{u"Vão 57"_s});
        QCOMPARE(servidor.pedidos.last(), Pedido(u"57"_s, 0));

        QTest::keyClick(janela.window, Qt::Key_Backspace);
        QCOMPARE(busca->property("text").toString(), u"5"_s);
        QCOMPARE(controlador.busca(), u"5"_s);
        // "5" is in 56 and 57 but not in 61, so the list grows by one entry and still leaves one
        // out.
        QTRY_COMPARE(titulos(*controlador.itens()), (QStringList{u"Vão 56"_s, u"Vão 57"_s}));
        QCOMPARE(servidor.pedidos.last(), Pedido(u"5"_s, 0));
    }

    void textoDoRegistroVazio_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("pt") << u"pt"_s << u"Nenhum item selecionado"_s;
        QTest::newRow("es") << u"es"_s << u"Ningún elemento seleccionado"_s;
        QTest::newRow("en") << u"en"_s << u"No item selected"_s;
    }

    void textoDoRegistroVazio()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, texto);
        // Set before the window is built, so the field is created in the language under test.
        idioma(codigo);
        // No loader is needed: the choice is handed over directly and the list is never opened.
        DropdownBusca controlador;
        Janela janela;
        QVERIFY(mostrar(janela, &controlador, false));
        QVERIFY(!porNome(janela, u"nenhumItem"_s)); // before any choice the field is blank

        EntradaDropdown vazia = entrada(u"(nenhum)"_s);
        // This flag, not the title, makes the entry the empty record; the field then shows the
        // translated text in place of "(nenhum)".
        vazia.vazia = true;
        controlador.escolher(vazia);
        QPointer<QQuickItem> rotulo = porNome(janela, u"nenhumItem"_s);
        QVERIFY(rotulo);
        QCOMPARE(rotulo->property("text").toString(), texto);
        QVERIFY(!entradaNaTela(janela, u"(nenhum)"_s));
        // Puts back the language set in `initTestCase`, as the setting is shared with the other
        // tests.
        idioma(u"pt"_s);
    }
};

DROMIK_TEST_MAIN(TestDropdownBusca)
#include "tst_dropdown_busca.moc"
