#pragma once

#include "Interfaces/encoste.h"
#include "Interfaces/motivo_paralisacao.h"
#include "Interfaces/paralisacao.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

namespace dromik {

class ParalisacaoTally;

// What the four reasons with a meaning of their own do to the single-berth tally besides the stoppage: they
// close a berthing and open the next, start and end the discharge, end the operation and start the wait for
// the train's departure. Their answers reach nobody; a failed write does not stop the next. It works on the
// state of the ParalisacaoTally it belongs to.
class EfeitosParalisacaoTally : public QObject
{
    Q_OBJECT

public:
    // What a reason does besides the stoppage itself, decided by its description.
    enum class Efeito { nenhum, manobraEntreEncostes, aberturaVagao, fechamentoVagao };
    [[nodiscard]] static Efeito efeitoDe(const MotivoParalisacaoModel &motivo);

    explicit EfeitosParalisacaoTally(ParalisacaoTally *tally);

    // Started, not waited for: after an accepted start, after an accepted end.
    void doInicio(Efeito efeito, const QString &inicio);
    void doFim(Efeito efeito, const ParalisacaoGetModel &fim);

private:
    // Their requests go one after another.
    [[nodiscard]] QCoro::Task<> finalizaEncosteAnterior(QString momento);
    [[nodiscard]] QCoro::Task<> registraFimDescarga(QString momento);
    [[nodiscard]] QCoro::Task<> registraFimOperacao(ParalisacaoGetModel fim);
    [[nodiscard]] QCoro::Task<> registraInicioDescarga(QString momento);
    [[nodiscard]] QCoro::Task<> criarProximoEncoste(QString momento);
    [[nodiscard]] QCoro::Task<> registraInicioParalisacaoAguardandoSaida(QList<EncosteModel> encostes);

    ParalisacaoTally *m_tally;
};

} // namespace dromik
