// The offline reading through the program's own view, with nobody logged in: opened from the login, codes
// typed in lower case show in capitals and a second read of one is refused; the reading is saved to a file
// (the save dialog answered by the test), a code is removed and the file loaded back. Leaving and opening
// the screen again starts over.
#include "leitura_offline_model.h"
#include "servicos.h"
#include "support/e2e_support.h"
#include "support/fake_seletor_de_arquivos.h"
#include "support/programa_de_testes.h"
#include "xlsx_pasta.h"

#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

LeituraOfflineModel *modelo(QQuickWindow *window)
{
    return campo(window, u"LeituraOffline"_s)->property("model").value<LeituraOfflineModel *>();
}

bool abrirLeituraOffline(QQuickWindow *window)
{
    if (!esperarPagina(window, u"LoginScreen"_s))
        return false;
    clicar(window, campo(window, u"leituraOffline"_s));
    return esperarPagina(window, u"LeituraOffline"_s);
}

bool focoNaUnit(QQuickWindow *window)
{
    return campo(window, u"unit"_s)->property("editor").value<QQuickItem *>()->hasActiveFocus();
}

// The dialog's button showing `texto`, tapped once the dialog has opened; true once the dialog has gone.
bool responder(QQuickWindow *window, const QString &texto)
{
    return tocarTexto(window, texto)
        && QTest::qWaitFor([&] { return !acharPorTexto(window->contentItem(), texto); }, kEsperaMs);
}

} // namespace

class TestLeituraOfflineEndToEnd : public TesteE2E
{
    Q_OBJECT

private:
    FakeSeletorDeArquivos m_arquivos;
    SeletorDeArquivos *m_arquivosDoProcesso = nullptr;

    void publicarArquivos(SeletorDeArquivos *arquivos)
    {
        Servicos servicos = Servicos::doProcesso();
        servicos.arquivos = arquivos;
        Servicos::publicar(std::move(servicos));
    }

private Q_SLOTS:
    // The file dialogs answered by the test; the ones the process had come back at the end.
    void init()
    {
        if (Servicos::doProcesso().arquivos != &m_arquivos)
            m_arquivosDoProcesso = Servicos::doProcesso().arquivos;
        m_arquivos.caminhos.clear();
        publicarArquivos(&m_arquivos);
    }

    void cleanupTestCase()
    {
        publicarArquivos(m_arquivosDoProcesso);
        m_sandbox->env->theme().applyAndStore(false);
    }

    void lerSalvarRemoverECarregar_data()
    {
        QTest::addColumn<bool>("escuro");
        QTest::addColumn<QString>("fotos");
        QTest::newRow("claro") << false << u"leitura-offline-claro"_s;
        QTest::newRow("escuro") << true << u"leitura-offline-escuro"_s;
    }

    void lerSalvarRemoverECarregar()
    {
        QFETCH(bool, escuro);
        QFETCH(QString, fotos);
        m_sandbox->env->theme().applyAndStore(escuro);
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(u"leitura.xlsx"_s);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        window->resize(800, 800);
        QVERIFY(abrirLeituraOffline(window));
        QVERIFY(!campo(window, u"abrirMenu"_s));
        fotografar(window, fotos + u"-vazia"_s);

        // Capitals as the keys come, the focus kept in the field.
        digitarNoCampo(window, campo(window, u"unit"_s), u"abcu"_s);
        QCOMPARE(texto(window, u"unit"_s), u"ABCU"_s);
        QVERIFY(focoNaUnit(window));
        digitar(window, u"0000001"_s);
        QTest::keyClick(window, Qt::Key_Return);
        digitarUnit(window, u"abcu0000002"_s);
        digitarUnit(window, u"abcu0000001"_s);
        QVERIFY(mostra(window, u"Unit já coletada"_s));
        QVERIFY(mostra(window, u"Falha ao Coletar"_s));
        fotografar(window, fotos + u"-duplicada"_s);
        QVERIFY(responder(window, u"Ok"_s));
        digitarUnit(window, u"abcu0000003"_s);
        const QStringList lidas{u"ABCU0000001"_s, u"ABCU0000002"_s, u"ABCU0000003"_s};
        QTRY_COMPARE_WITH_TIMEOUT(modelo(window)->units(), lidas, kEsperaMs);
        QVERIFY(campo(window, u"codigo_ABCU0000003"_s));
        QVERIFY(focoNaUnit(window));
        QCOMPARE(texto(window, u"unit"_s), QString());

        // Two lines; what goes past 32 characters is cut.
        digitarNoCampo(window, campo(window, u"observacao"_s), u"NAVIO SBX"_s);
        QTest::keyClick(window, Qt::Key_Return);
        digitar(window, u"PORAO 2 LADO BOMBORDO PROA"_s);
        const QString observacao = u"NAVIO SBX\nPORAO 2 LADO BOMBORDO "_s;
        QTRY_COMPARE_WITH_TIMEOUT(modelo(window)->observacao(), observacao, kEsperaMs);
        QCOMPARE(texto(window, u"observacao"_s), observacao);
        QVERIFY(textosCortados(window->contentItem()).isEmpty());
        fotografar(window, fotos + u"-lista"_s);

        m_arquivos.caminhos.push_back(arquivo);
        clicar(window, campo(window, u"salvar"_s));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(arquivo), kEsperaMs);

        // Closing the question and "Não" leave the list; "Sim" removes the code.
        clicar(window, campo(window, u"codigo_ABCU0000002"_s));
        QVERIFY(mostra(window, u"Remover a unit ABCU0000002?"_s));
        QVERIFY(mostra(window, u"Remover Unit"_s));
        fotografar(window, fotos + u"-remover"_s);
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!acharPorTexto(window->contentItem(), u"Remover Unit"_s), kEsperaMs);
        clicar(window, campo(window, u"codigo_ABCU0000002"_s));
        QVERIFY(responder(window, u"Não"_s));
        QCOMPARE(modelo(window)->units(), lidas);
        clicar(window, campo(window, u"codigo_ABCU0000002"_s));
        QVERIFY(responder(window, u"Sim"_s));
        QTRY_COMPARE_WITH_TIMEOUT(modelo(window)->units(), QStringList({u"ABCU0000001"_s, u"ABCU0000003"_s}),
                                  kEsperaMs);
        QVERIFY(!campo(window, u"codigo_ABCU0000002"_s));

        m_arquivos.caminhos.push_back(arquivo);
        clicar(window, campo(window, u"carregar"_s));
        QTRY_COMPARE_WITH_TIMEOUT(modelo(window)->units(), lidas, kEsperaMs);
        QVERIFY(campo(window, u"codigo_ABCU0000002"_s));
        QCOMPARE(texto(window, u"observacao"_s), observacao);

        // Back at the login and in again: nothing of the reading is left, the workbook is the template.
        clicar(window, campo(window, u"voltar"_s));
        QVERIFY(abrirLeituraOffline(window));
        LeituraOfflineModel *novo = modelo(window);
        QCOMPARE(novo->units(), QStringList());
        QCOMPARE(texto(window, u"observacao"_s), QString());
        QVERIFY(novo->planilha().has_value());
        QCOMPARE(novo->planilha()->folhas().size(), 1);
        QCOMPARE(novo->planilha()->folhas().at(0).linhas.size(), 1); // the header row only
    }
};

DROMIK_TEST_MAIN(TestLeituraOfflineEndToEnd)

#include "tst_leitura_offline_e2e.moc"
