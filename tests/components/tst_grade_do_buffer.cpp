// The buffer grid on its own: while the buffer's runner is busy (a read or a choice runs) neither a tap nor
// the carousel moves the cursor, yet the item the carousel settled on is kept for the next side change.
#include "Interfaces/record/record.h"
#include "components/terminal/grade_do_buffer.h"
#include "support/posicoes_buffer.h"
#include "support/programa_de_testes.h"
#include "utils/acao_ocupada.h"

#include <QSignalSpy>
#include <QTest>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

class TestGradeDoBuffer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theCursorMovesOnlyWhileTheBufferIsFree()
    {
        AcaoOcupada processo(nullptr, AcaoOcupada::Sobreposicao::contada);
        GradeDoBuffer grade(processo, nullptr);
        grade.setPosicoes(record::listFromJsonText<BufferRecebimento>(posicoesBufferJson(quadraPequena)));
        grade.filtrarQuadra(1);
        grade.filtrarTiers(2);
        grade.mostrarLado(u"A"_s);
        QCOMPARE(grade.numeroLinhas(), 2);
        QCOMPARE(grade.numeroPosicoes(), 2);
        QSignalSpy carrossel(&grade, &GradeDoBuffer::carrosselPara);

        {
            const auto passo = processo.passo();
            grade.setSelectedTier(1);
            grade.carrosselParou(1);
            QCOMPARE(grade.selectedTier(), 0);
            QCOMPARE(grade.selectedPos(), 0);
        }

        // Side B mirrors the item the carousel settled on while the buffer was busy.
        grade.mostrarLado(u"B"_s);
        QCOMPARE(carrossel.size(), 1);
        QCOMPARE(carrossel.first().first().toInt(), 0);
        grade.setSelectedTier(1);
        grade.carrosselParou(1);
        QCOMPARE(grade.selectedTier(), 1);
        QCOMPARE(grade.selectedPos(), 1);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestGradeDoBuffer)
#include "tst_grade_do_buffer.moc"
