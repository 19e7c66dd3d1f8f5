<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ZanvikCards</name>
    <message>
        <source>About Zanvik Cards</source>
        <translation>À propos de Zanvik Cards</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Quit Zanvik Cards</source>
        <translation>Quitter Zanvik Cards</translation>
    </message>
    <message>
        <source>Play money only. No real-money gambling.</source>
        <translation>Argent fictif uniquement. Aucun jeu d'argent réel.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Hold'em, Twenty-One, Big Two, Dou Dizhu, Shengji, Thirteen, Pineapple and Solitaire</source>
        <translation>Hold'em, Vingt-et-un, Big Two, Dou Dizhu, Shengji, Treize, Pineapple et Solitaire</translation>
    </message>
    <message>
        <source>Loose, makes mistakes. Good for learning.</source>
        <translation>Joue large, fait des erreurs. Idéal pour apprendre.</translation>
    </message>
    <message>
        <source>Solid, mixed styles.</source>
        <translation>Solide, styles variés.</translation>
    </message>
    <message>
        <source>Careful about odds, bluffs when it pays.</source>
        <translation>Attentif aux cotes, bluffe quand ça paie.</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>Se coucher</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>All-in %1</source>
        <translation>Tapis %1</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>Suivre %1</translation>
    </message>
    <message>
        <source>Raise to %1</source>
        <translation>Relancer à %1</translation>
    </message>
    <message>
        <source>Raise %1</source>
        <translation>Relance %1</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1er</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2e</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3e</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>The host removed you from the table.</source>
        <translation>L'hôte vous a retiré de la table.</translation>
    </message>
    <message>
        <source>The versions of Zanvik Cards differ. Update the app on every device to play together.</source>
        <translation>Les versions de Zanvik Cards diffèrent. Mettez l'app à jour sur chaque appareil pour jouer ensemble.</translation>
    </message>
    <message>
        <source>The table is full.</source>
        <translation>La table est complète.</translation>
    </message>
    <message>
        <source>The host closed the table.</source>
        <translation>L'hôte a fermé la table.</translation>
    </message>
    <message>
        <source>The game has already started.</source>
        <translation>La partie a déjà commencé.</translation>
    </message>
    <message>
        <source>The game has not started yet. Join as a player instead.</source>
        <translation>La partie n'a pas encore commencé. Rejoignez-la plutôt en tant que joueur.</translation>
    </message>
    <message>
        <source>That seat is not available.</source>
        <translation>Cette place n'est pas disponible.</translation>
    </message>
    <message>
        <source>That player has another request to answer.</source>
        <translation>Ce joueur doit d'abord répondre à une autre demande.</translation>
    </message>
    <message>
        <source>The player wants to keep the seat.</source>
        <translation>Le joueur souhaite garder sa place.</translation>
    </message>
    <message>
        <source>No answer. The seat stays as it is.</source>
        <translation>Pas de réponse. La place reste inchangée.</translation>
    </message>
    <message>
        <source>There is no computer player to take the seat from.</source>
        <translation>Aucun joueur ordinateur ne peut vous céder sa place.</translation>
    </message>
    <message>
        <source>The game has already started, and there is no empty seat for &quot;%1&quot;.</source>
        <translation>La partie a déjà commencé et il n'y a plus de place libre pour « %1 ».</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>à l’instant</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>il y a %1 minutes</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>il y a 1 heure</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>il y a %1 heures</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>hier</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>il y a %1 jours</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Effets sonores</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Sound and music</source>
        <translation>Son et musique</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Carte face cachée</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuer</translation>
    </message>
</context>
</TS>
