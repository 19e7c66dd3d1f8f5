<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ZanvikCards</name>
    <message>
        <source>About Zanvik Cards</source>
        <translation>Acerca de Zanvik Cards</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Quit Zanvik Cards</source>
        <translation>Salir de Zanvik Cards</translation>
    </message>
    <message>
        <source>Play money only. No real-money gambling.</source>
        <translation>Solo dinero de juego. Sin apuestas con dinero real.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Hold'em, Twenty-One, Big Two, Dou Dizhu, Shengji, Thirteen, Pineapple and Solitaire</source>
        <translation>Hold'em, Veintiuno, Big Two, Dou Dizhu, Shengji, Trece, Pineapple y Solitario</translation>
    </message>
    <message>
        <source>Loose, makes mistakes. Good for learning.</source>
        <translation>Juega suelto y comete errores. Ideal para aprender.</translation>
    </message>
    <message>
        <source>Solid, mixed styles.</source>
        <translation>Sólido, estilos variados.</translation>
    </message>
    <message>
        <source>Careful about odds, bluffs when it pays.</source>
        <translation>Cuidadoso con las probabilidades, farolea cuando compensa.</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>Retirarse</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Pasar</translation>
    </message>
    <message>
        <source>All-in %1</source>
        <translation>All-in %1</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>Igualar %1</translation>
    </message>
    <message>
        <source>Raise to %1</source>
        <translation>Subir a %1</translation>
    </message>
    <message>
        <source>Raise %1</source>
        <translation>Subir %1</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.º</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.º</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.º</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>The host removed you from the table.</source>
        <translation>El anfitrión te ha sacado de la mesa.</translation>
    </message>
    <message>
        <source>The versions of Zanvik Cards differ. Update the app on every device to play together.</source>
        <translation>Las versiones de Zanvik Cards no coinciden. Actualiza la app en todos los dispositivos para jugar juntos.</translation>
    </message>
    <message>
        <source>The table is full.</source>
        <translation>La mesa está llena.</translation>
    </message>
    <message>
        <source>The host closed the table.</source>
        <translation>El anfitrión ha cerrado la mesa.</translation>
    </message>
    <message>
        <source>The game has already started.</source>
        <translation>La partida ya ha empezado.</translation>
    </message>
    <message>
        <source>The game has not started yet. Join as a player instead.</source>
        <translation>La partida aún no ha empezado. Únete como jugador.</translation>
    </message>
    <message>
        <source>That seat is not available.</source>
        <translation>Ese asiento no está disponible.</translation>
    </message>
    <message>
        <source>That player has another request to answer.</source>
        <translation>Ese jugador tiene otra solicitud pendiente de respuesta.</translation>
    </message>
    <message>
        <source>The player wants to keep the seat.</source>
        <translation>El jugador quiere conservar su asiento.</translation>
    </message>
    <message>
        <source>No answer. The seat stays as it is.</source>
        <translation>Sin respuesta. El asiento se queda como está.</translation>
    </message>
    <message>
        <source>There is no computer player to take the seat from.</source>
        <translation>No hay ningún jugador de la computadora cuyo asiento puedas ocupar.</translation>
    </message>
    <message>
        <source>The game has already started, and there is no empty seat for &quot;%1&quot;.</source>
        <translation>La partida ya ha empezado y no queda ningún asiento libre para «%1».</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>ahora mismo</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>hace %1 minutos</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>hace 1 hora</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>hace %1 horas</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ayer</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>hace %1 días</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Efectos de sonido</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Sound and music</source>
        <translation>Sonido y música</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Carta boca abajo</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Disminuir</translation>
    </message>
</context>
</TS>
