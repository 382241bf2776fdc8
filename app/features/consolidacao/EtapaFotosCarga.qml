import QtQuick
import Dromik
import Dromik.Consolidacao

// Step 4: the photos of the full load (photos 4 and 5).
SecaoFotos {
    indices: [3, 4]
    instrucao: L.t("Tire as 2 fotos da carga completa com 1 porta fechada.",
                   "Tome las 2 fotos de la carga completa con 1 puerta cerrada.",
                   "Take the 2 photos of the complete load with 1 door closed.")
    pendente: L.t("Registre as fotos 4 e 5 da carga.", "Registre las fotos 4 y 5 de la carga.",
                  "Register loading photos 4 and 5.")
}
