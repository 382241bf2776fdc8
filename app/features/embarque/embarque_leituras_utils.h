#pragma once

// Who read which unit of a loading item, and what follows from it: the warnings when somebody else began a
// sequence or read units of it meanwhile, the two server replies about a sequence's state, and which read
// codes the clerk may still take out. Plain functions over the lists they are given.

#include "Interfaces/unit.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <utility>

namespace dromik::embarque {

// Readers in the order of each one's first pending reading, with how many pending readings each has. Readers
// are told apart exactly: two spellings of one name differing in case are two entries.
using MapaDeLeitores = QList<std::pair<QString, int>>;

// A unit read for the item and not yet loaded.
[[nodiscard]] bool ehLeituraPendente(const Unit &unit);

// "code|reader in lower case": the same reading whatever the case the reader's name was stored in.
[[nodiscard]] QString chaveDeLeitura(const Unit &unit);

[[nodiscard]] MapaDeLeitores leiturasPorLeitor(const QList<Unit> &units);
[[nodiscard]] MapaDeLeitores leiturasDeOutrosUsuarios(const QList<Unit> &units, const QString &usuario);
[[nodiscard]] MapaDeLeitores leitoresParaAvisoDeContinuidade(const QList<Unit> &units, const QString &usuario,
                                                             bool itemJaEmbarcado);

// Whether a unit now on the server is a pending reading by somebody else that was not known before.
[[nodiscard]] bool temLeituraNovaDeOutroUsuario(const QList<Unit> &unitsNoServidor, const QList<Unit> &unitsAntes,
                                                const QString &usuario);

// The warning naming every reader with pending readings; `idioma` is "pt", "es" or anything else for English.
[[nodiscard]] QString mensagemConcorrenciaLeitura(const QString &idioma, int total, const QList<Unit> &units);

[[nodiscard]] bool ehSequenciaFinalizada(const QString &resposta);
[[nodiscard]] bool pedeRemoverLeituraAntiga(const QString &resposta);
[[nodiscard]] QString perguntaRemoverLeituraAntiga(const QString &idioma, const QString &resposta);

// A code may be taken out unless it is a unit already loaded.
[[nodiscard]] bool podeLimparUnit(const QString &codigo, const QList<Unit> &units);
[[nodiscard]] bool mostrarLimpar(bool itemJaEmbarcado, const QList<Unit> &units, const QStringList &codigosListados);
[[nodiscard]] QList<Unit> semUnitsLimpas(const QList<Unit> &units, const QSet<QString> &codigosRemovidos);

} // namespace dromik::embarque
