// The offline reading's unit list: the field in capitals with the focus kept, duplicates refused with the
// alert, and removal asked for a tapped code.
#include "components/leitura/unit_input_controller.h"
#include "leitura_offline_model.h"
#include "servicos.h"
#include "support/api_de_teste.h"
#include "support/fake_seletor_de_arquivos.h"
#include "support/fake_ui_port.h"
#include "support/programa_de_testes.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::optional<bool>)

namespace {

// Types the text as the clerk would, one key at a time, and presses Enter.
void digitarEConfirmar(UnitInputController *unit, const QString &texto)
{
    QString campo;
    for (const QChar letra : texto) {
        campo = unit->text() + letra;
        unit->editar(campo);
    }
    unit->terminarEdicao();
}

} // namespace

class TestLeituraOfflineUnits : public QObject
{
    Q_OBJECT

private:
    // The screens' client; nothing answers at its addresses.
    ApiDeTeste m_cliente{closedBase(), false};
    std::unique_ptr<FakeUiPort> m_ui;
    FakeSeletorDeArquivos m_arquivos;
    std::unique_ptr<LeituraOfflineModel> m_model;

    void ler(const QString &texto)
    {
        const qsizetype dialogos = m_ui->dialogos.size();
        const QStringList antes = m_model->units();
        digitarEConfirmar(m_model->unitController(), texto);
        QTRY_VERIFY(m_model->units() != antes || m_ui->dialogos.size() > dialogos);
        QCOMPARE(m_model->unitController()->text(), QString());
    }

private Q_SLOTS:
    void init()
    {
        m_ui = std::make_unique<FakeUiPort>();
        Servicos servicos;
        servicos.api = &m_cliente.api;
        servicos.ui = m_ui.get();
        servicos.arquivos = &m_arquivos;
        m_model = std::make_unique<LeituraOfflineModel>(servicos);
    }

    void cleanup()
    {
        m_model.reset();
        m_ui.reset();
    }

    void maiusculasEDuplicada_data()
    {
        QTest::addColumn<QString>("primeira");
        QTest::addColumn<QString>("segunda");
        QTest::newRow("minúsculas e de novo") << u"abcu1234567"_s << u"abcu1234567"_s;
        QTest::newRow("só a caixa difere") << u"AbCu1234567"_s << u"aBcU1234567"_s;
        QTest::newRow("com espaços em volta") << u" abcu1 "_s << u"ABCU1"_s;
    }

    // Each key shows in capitals at once and hands the focus back; the second read of the same code is
    // refused with the alert and the dialog, the list as it was.
    void maiusculasEDuplicada()
    {
        QFETCH(QString, primeira);
        QFETCH(QString, segunda);
        UnitInputController *unit = m_model->unitController();
        QSignalSpy foco(m_model.get(), &LeituraOfflineModel::focoNaUnit);
        unit->editar(primeira.left(1));
        QCOMPARE(unit->text(), primeira.left(1).toUpper());
        unit->editar(unit->text() + primeira.mid(1, 1));
        QCOMPARE(unit->text(), primeira.left(2).toUpper());
        QCOMPARE(foco.size(), 2);
        unit->editar(QString());

        ler(primeira);
        const QStringList lida{primeira.trimmed().toUpper()};
        QCOMPARE(m_model->units(), lida);
        QVERIFY(m_ui->dialogos.isEmpty());
        QVERIFY(m_ui->sons.isEmpty());

        ler(segunda);
        QCOMPARE(m_model->units(), lida);
        QCOMPARE(m_ui->sons, QStringList{UiPort::somAlerta});
        QCOMPARE(m_ui->dialogos.size(), 1);
        QCOMPARE(m_ui->dialogos.at(0).titulo, u"Falha ao Coletar"_s);
        QCOMPARE(m_ui->dialogos.at(0).texto, u"Unit já coletada"_s);
        QCOMPARE(m_ui->dialogos.at(0).botao, u"Ok"_s);
    }

    // Removed with yes, the code is no longer a duplicate: read again, it goes to the end.
    void removidaELidaDeNovoVaiAoFim()
    {
        for (const QString &codigo : {u"AAA1"_s, u"BBB2"_s, u"CCC3"_s})
            ler(codigo);
        m_ui->respostas.push_back(true);
        m_model->perguntarRemocao(u"AAA1"_s);
        QTRY_COMPARE(m_model->units(), QStringList({u"BBB2"_s, u"CCC3"_s}));
        QCOMPARE(m_ui->dialogos.size(), 1);
        QCOMPARE(m_ui->dialogos.at(0).tipo, u"confirmar"_s);
        QCOMPARE(m_ui->dialogos.at(0).titulo, u"Remover Unit"_s);
        QCOMPARE(m_ui->dialogos.at(0).texto, u"Remover a unit AAA1?"_s);

        ler(u"aaa1"_s);
        QCOMPARE(m_model->units(), QStringList({u"BBB2"_s, u"CCC3"_s, u"AAA1"_s}));
        QCOMPARE(m_ui->dialogos.size(), 1);
    }

    void naoRemove_data()
    {
        QTest::addColumn<std::optional<bool>>("resposta");
        QTest::newRow("Não") << std::optional<bool>(false);
        QTest::newRow("fechada") << std::optional<bool>(); // the port answers no to a dialog closed otherwise
    }

    void naoRemove()
    {
        QFETCH(std::optional<bool>, resposta);
        ler(u"AAA1"_s);
        ler(u"BBB2"_s);
        if (resposta)
            m_ui->respostas.push_back(*resposta);
        QSignalSpy mudou(m_model.get(), &LeituraOfflineModel::unitsChanged);
        m_model->perguntarRemocao(u"AAA1"_s);
        QTRY_COMPARE(m_ui->dialogos.size(), 1);
        QCOMPARE(m_model->units(), QStringList({u"AAA1"_s, u"BBB2"_s}));
        QCOMPARE(mudou.size(), 0);
    }

    // A loaded file may list a code twice: only the first occurrence goes.
    void removePrimeiraOcorrencia()
    {
        m_model->setUnits({u"A1"_s, u"B2"_s, u"A1"_s});
        m_model->removeUnit(u"A1"_s);
        QCOMPARE(m_model->units(), QStringList({u"B2"_s, u"A1"_s}));
        m_model->removeUnit(u"ZZZ"_s);
        QCOMPARE(m_model->units(), QStringList({u"B2"_s, u"A1"_s}));
    }
};

DROMIK_TEST_GUILESS_MAIN(TestLeituraOfflineUnits)

#include "tst_leitura_offline_units.moc"
