<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AnswerSender</name>
    <message>
        <source>Answers are kept on this computer and sent when the class server can be reached: %1</source>
        <translation>Die Antworten bleiben auf diesem Computer gespeichert und werden an den Klassenserver geschickt, sobald er erreichbar ist: %1</translation>
    </message>
</context>
<context>
    <name>ClassView</name>
    <message>
        <source>The folder cannot be read: %1.</source>
        <translation>Der Ordner kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>There are no pupils&apos; folders in this folder. Each pupil has a folder of their own inside it, where they start pelomar.</source>
        <translation>In diesem Ordner liegen keine Ordner von Lernenden. Jede und jeder Lernende hat darin einen eigenen Ordner, in dem pelomar gestartet wird.</translation>
    </message>
    <message>
        <source>The history cannot be read: %1.</source>
        <translation>Der Antwortverlauf kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>no file was chosen</source>
        <translation>es wurde keine Datei gewählt</translation>
    </message>
    <message>
        <source>The class server holds no class %1 that %2 may read.</source>
        <translation>Der Klassenserver enthält keine Klasse %1, die %2 lesen darf.</translation>
    </message>
    <message>
        <source>%1 The table shows the class as it was read last; it is read again every few seconds.</source>
        <translation>%1 Die Tabelle zeigt die Klasse, wie sie zuletzt gelesen wurde; sie wird alle paar Sekunden neu gelesen.</translation>
    </message>
    <message>
        <source>%1 It is tried again every few seconds.</source>
        <translation>%1 Es wird alle paar Sekunden erneut versucht.</translation>
    </message>
    <message>
        <source>The answers cannot be read from the class server: %1</source>
        <translation>Die Antworten können nicht vom Klassenserver gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Practise solving equations in letters step by step: pick the correct next step out of
up to four candidates, and read why a wrong one is wrong.

Scores are kept in score.json in the folder pelomar is started from; start it from a
separate folder for each learner.

Toolkit options such as -platform, -reverse and -style are also accepted.</source>
        <translation>Übe, Gleichungen mit Buchstaben Schritt für Schritt zu lösen: Wähle aus bis zu vier
Kandidaten den richtigen nächsten Schritt und lies nach, warum ein falscher falsch ist.

Die Punktestände stehen in score.json in dem Ordner, in dem pelomar gestartet wird;
starte es für alle Lernenden aus je einem eigenen Ordner.

Optionen von Qt wie -platform, -reverse und -style werden ebenfalls angenommen.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>Mit &apos;%1 --help&apos; siehst du die Optionen.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe an.</translation>
    </message>
    <message>
        <source>takes no arguments, but was given %1</source>
        <translation>nimmt keine Argumente an, bekam aber %1</translation>
    </message>
    <message>
        <source>needs a graphical display for its window, but none was found (is DISPLAY set?)</source>
        <translation>braucht für sein Fenster eine grafische Anzeige, fand aber keine (ist DISPLAY gesetzt?)</translation>
    </message>
    <message>
        <source>Opens the class overview of the class on the class server that FILE describes (host, database, class, the teacher&apos;s user name and password file).</source>
        <translation>Öffnet die Klassenübersicht der Klasse auf dem Klassenserver, den FILE beschreibt (Rechner, Datenbank, Klasse, Benutzername und Passwortdatei der Lehrkraft).</translation>
    </message>
    <message>
        <source>--class-server takes one file and nothing besides it</source>
        <translation>--class-server nimmt genau eine Datei und sonst nichts</translation>
    </message>
    <message>
        <source>Sends the answers to the class server that FILE describes (without it, pelomar-server.conf in the folder pelomar is started from, when there is one).</source>
        <translation>Schickt die Antworten an den Klassenserver, den FILE beschreibt (ohne diese Option an den aus pelomar-server.conf im Ordner, in dem pelomar gestartet wird, falls es die Datei gibt).</translation>
    </message>
</context>
<context>
    <name>EquationInfo</name>
    <message>
        <source>&lt;p&gt;The above equation is to be solved for the variable </source>
        <translation>&lt;p&gt;Die obige Gleichung soll nach folgender Variablen aufgelöst werden: </translation>
    </message>
    <message>
        <source>Choose the (only) correct answer for the given equation from the available buttons.&lt;/p&gt;</source>
        <translation>Wähle unter den angebotenen Schaltflächen die (einzige) richtige Antwort für die gegebene Gleichung.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square&lt;/b&gt;, the other side of the equation has been &lt;b&gt;squared&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Beim Auflösen eines &lt;b&gt;Quadrats&lt;/b&gt; wurde die andere Seite der Gleichung &lt;b&gt;quadriert&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to avoid mistakes like this one, you should prefer moving the subtrahend to the other side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Um solche Fehler zu vermeiden, bringst du besser den Subtrahenden auf die andere Seite.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to avoid mistakes like this one, you should prefer moving the divisor to the other side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Um solche Fehler zu vermeiden, bringst du besser den Nenner auf die andere Seite.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the multiplication first, because it contains the addition as one factor (in brackets).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wir müssen zuerst die Multiplikation auflösen, denn sie enthält die Addition als einen Faktor (in Klammern).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the multiplication first, because it contains the subtraction as one factor (in brackets).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wir müssen zuerst die Multiplikation auflösen, denn sie enthält die Subtraktion als einen Faktor (in Klammern).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we want to get our variable out of a divisor whenever we can.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Grundsätzlich gilt: Wir holen unsere Variable, wann immer es geht, aus dem Nenner heraus.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;No current solve strategy could be found.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Für diesen Schritt wurde keine Lösungsstrategie gefunden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;An addition can be solved by &lt;b&gt;subtracting&lt;/b&gt; the term in question from both sides of the equals sign. The term then disappears from the original side. So it has to be subtracted from the &apos;target&apos; side, not added to it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Eine Addition löst man auf, indem man den betreffenden Summanden auf beiden Seiten der Gleichung &lt;b&gt;subtrahiert&lt;/b&gt;. Dadurch fällt er auf der ursprünglichen Seite weg. Auf der „Zielseite“ muss er also subtrahiert und nicht addiert werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A multiplication can be solved by &lt;b&gt;dividing&lt;/b&gt; both sides of the equals sign by the factor in question. The factor then disappears from the original side. So the &apos;target&apos; side has to be divided by it, not multiplied by it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Eine Multiplikation löst man auf, indem man beide Seiten der Gleichung durch den betreffenden Faktor &lt;b&gt;dividiert&lt;/b&gt;. Dadurch fällt er auf der ursprünglichen Seite weg. Die „Zielseite“ muss also durch ihn dividiert und nicht mit ihm multipliziert werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A subtraction can be solved by &lt;b&gt;adding&lt;/b&gt; the term in question to both sides of the equals sign. The term then disappears from the original side. So it has to be added to the &apos;target&apos; side, not subtracted from it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Eine Subtraktion löst man auf, indem man den betreffenden Term auf beiden Seiten der Gleichung &lt;b&gt;addiert&lt;/b&gt;. Dadurch fällt er auf der ursprünglichen Seite weg. Auf der „Zielseite“ muss er also addiert und nicht subtrahiert werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A division can be solved by &lt;b&gt;multiplying&lt;/b&gt; both sides of the equals sign by the divisor (the lower part of the fraction). The divisor then disappears from the original side. So the &apos;target&apos; side has to be multiplied by it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Eine Division löst man auf, indem man beide Seiten der Gleichung mit dem Divisor (dem Nenner des Bruchs) &lt;b&gt;multipliziert&lt;/b&gt;. Dadurch fällt er auf der ursprünglichen Seite weg. Die „Zielseite“ muss also mit ihm multipliziert werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A square can be solved by taking the &lt;b&gt;square root&lt;/b&gt; of both sides of the equals sign. The square then disappears from the original side, and the &apos;target&apos; side ends up under a square root.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ein Quadrat löst man auf, indem man auf beiden Seiten der Gleichung die &lt;b&gt;Quadratwurzel&lt;/b&gt; zieht. Dadurch fällt das Quadrat auf der ursprünglichen Seite weg, und die „Zielseite“ steht dann unter einer Quadratwurzel.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square root&lt;/b&gt;, we have taken the square root of the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Beim Auflösen einer &lt;b&gt;Quadratwurzel&lt;/b&gt; haben wir aus der anderen Seite der Gleichung die Quadratwurzel gezogen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A square root can be solved by &lt;b&gt;squaring&lt;/b&gt; both sides of the equals sign. The square root then disappears from the original side, and the &apos;target&apos; side is squared.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Eine Quadratwurzel löst man auf, indem man beide Seiten der Gleichung &lt;b&gt;quadriert&lt;/b&gt;. Dadurch fällt die Quadratwurzel auf der ursprünglichen Seite weg, und die „Zielseite“ wird quadriert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The inverse operation of addition is subtraction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Umkehroperation der Addition ist die Subtraktion.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The inverse operation of multiplication is division.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Umkehroperation der Multiplikation ist die Division.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The inverse operation of subtraction is addition.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Umkehroperation der Subtraktion ist die Addition.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The inverse operation of division is multiplication.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Umkehroperation der Division ist die Multiplikation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the addition first, because the product binds more strongly and has to be seen as one summand of the (&apos;outer&apos;) sum.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wir müssen zuerst die Addition auflösen, denn das Produkt bindet stärker und ist als ein einziger Summand der („äußeren“) Summe zu sehen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the subtraction first, because the product binds more strongly and has to be seen as one part of the (&apos;outer&apos;) subtraction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wir müssen zuerst die Subtraktion auflösen, denn das Produkt bindet stärker und ist als ein einziger Teil der („äußeren“) Differenz zu sehen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the addition first, because the division binds more strongly and has to be seen as one summand of the (&apos;outer&apos;) sum.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wir müssen zuerst die Addition auflösen, denn der Bruch bindet stärker und ist als ein einziger Summand der („äußeren“) Summe zu sehen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the subtraction first, because the division binds more strongly and has to be seen as one part of the (&apos;outer&apos;) subtraction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wir müssen zuerst die Subtraktion auflösen, denn der Bruch bindet stärker und ist als ein einziger Teil der („äußeren“) Differenz zu sehen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the division first, because it contains the addition as just one part (above or below the fraction bar).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wir müssen zuerst die Division auflösen, denn sie enthält die Addition nur als einen Teil (über oder unter dem Bruchstrich).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the division first, because it contains the subtraction as just one part (above or below the fraction bar).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wir müssen zuerst die Division auflösen, denn sie enthält die Subtraktion nur als einen Teil (über oder unter dem Bruchstrich).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we have to apply the inverse operation to move a term to the other side.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Grundsätzlich gilt: Um einen Term auf die andere Seite zu bringen, müssen wir die Umkehroperation anwenden.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we have to apply the inverse operation to move a term to the other side. But we must not forget that the remaining part may keep a minus sign, so it is safer to do as suggested above.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Grundsätzlich gilt: Um einen Term auf die andere Seite zu bringen, müssen wir die Umkehroperation anwenden. Dabei dürfen wir aber nicht vergessen, dass der verbleibende Teil ein Minuszeichen behalten kann. Sicherer ist es deshalb, wie oben vorgeschlagen vorzugehen.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we have to apply the (correct!) inverse operation to move a term to the other side.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Grundsätzlich gilt: Um einen Term auf die andere Seite zu bringen, müssen wir die (richtige!) Umkehroperation anwenden.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, multiplication and division take precedence over addition and subtraction.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Grundsätzlich gilt: Punktrechnung geht vor Strichrechnung, also Multiplikation und Division vor Addition und Subtraktion.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we have to obey the order of operations and solve the outermost one first.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Grundsätzlich gilt: Wir müssen die Reihenfolge der Rechenoperationen beachten und die äußerste zuerst auflösen.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt; %1 &lt;/b&gt;&lt;/font&gt; we are looking for is part of an addition here. We want to move the summand without our variable to the other side of the equals sign.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die gesuchte Variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt; %1 &lt;/b&gt;&lt;/font&gt; ist hier Teil einer Addition. Wir wollen den Summanden ohne unsere Variable auf die andere Seite der Gleichung bringen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we are looking for is part of a subtraction here. We want to move the subtrahend (the right part of the subtraction) to the other side of the equals sign, whether it contains the variable or not.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die gesuchte Variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; ist hier Teil einer Subtraktion. Wir wollen den Subtrahenden (den rechten Teil der Subtraktion) auf die andere Seite der Gleichung bringen, egal, ob er die Variable enthält oder nicht.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we are looking for is part of a multiplication here. We want to move the factor without our variable to the other side of the equals sign.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die gesuchte Variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; ist hier Teil einer Multiplikation. Wir wollen den Faktor ohne unsere Variable auf die andere Seite der Gleichung bringen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we are looking for is part of a division here. We want to move the divisor (the lower part of the fraction) to the other side of the equals sign, whether it contains the variable or not.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die gesuchte Variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; ist hier Teil einer Division. Wir wollen den Nenner (den unteren Teil des Bruchs) auf die andere Seite der Gleichung bringen, egal, ob er die Variable enthält oder nicht.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we are looking for (or at least the term it is in) is squared. We want to take the square root of both sides of the equation. That removes the square on the variable&apos;s side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die gesuchte Variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; (oder zumindest der Term, in dem sie steht) wird quadriert. Wir wollen auf beiden Seiten der Gleichung die Quadratwurzel ziehen. Dadurch fällt das Quadrat auf der Seite der Variablen weg.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we are looking for (or at least the term it is in) is inside a square root. We want to square both sides of the equation. That removes the square root on the variable&apos;s side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die gesuchte Variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; (oder zumindest der Term, in dem sie steht) steht unter einer Quadratwurzel. Wir wollen beide Seiten der Gleichung quadrieren. Dadurch fällt die Quadratwurzel auf der Seite der Variablen weg.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;All letters stand for positive numbers, and the squared term is built from them without any minus sign, so it is positive as well. That is why the square root of its square gives back exactly this term.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Alle Buchstaben stehen für positive Zahlen, und der quadrierte Term ist aus ihnen ohne ein einziges Minuszeichen gebildet, also ist auch er positiv. Deshalb ergibt die Quadratwurzel aus seinem Quadrat wieder genau diesen Term.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A division cannot be turned round: 6/3 is not the same as 3/6. To undo the multiplication, the whole other side is divided by the factor, so the other side goes above the fraction bar and the factor below it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Eine Division lässt sich nicht umdrehen: 6/3 ist nicht dasselbe wie 3/6. Um die Multiplikation aufzulösen, wird die ganze andere Seite durch den Faktor geteilt: Die andere Seite steht über dem Bruchstrich, der Faktor darunter.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The other side has to be divided as a whole: every part of it is divided by the factor, so the whole other side goes above the fraction bar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die andere Seite muss als Ganzes geteilt werden: Jeder ihrer Teile wird durch den Faktor geteilt, also steht die ganze andere Seite über dem Bruchstrich.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The other side has to be multiplied as a whole: every part of it is multiplied by the divisor, so the whole other side goes in brackets.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die andere Seite muss als Ganzes multipliziert werden: Jeder ihrer Teile wird mit dem Divisor multipliziert, also kommt die ganze andere Seite in Klammern.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;An addition is solved by &lt;b&gt;subtracting&lt;/b&gt; the term in question from both sides. So the other side comes first, and the moved term is subtracted from it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Eine Addition wird aufgelöst, indem man den betreffenden Term auf beiden Seiten &lt;b&gt;subtrahiert&lt;/b&gt;. Die andere Seite steht also vorn, und der verschobene Term wird von ihr abgezogen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A square is a term multiplied by itself, not by 2. It is undone by taking the &lt;b&gt;square root&lt;/b&gt; of both sides.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ein Quadrat ist ein Term, der mit sich selbst multipliziert wird, nicht mit 2. Es wird aufgelöst, indem man auf beiden Seiten die &lt;b&gt;Quadratwurzel&lt;/b&gt; zieht.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square root&lt;/b&gt;, the other side of the equation has been &lt;b&gt;doubled&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Beim Auflösen einer &lt;b&gt;Quadratwurzel&lt;/b&gt; wurde die andere Seite der Gleichung &lt;b&gt;verdoppelt&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A square root is undone by &lt;b&gt;squaring&lt;/b&gt; both sides, that is, by multiplying each side by itself, not by 2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Eine Quadratwurzel wird aufgelöst, indem man beide Seiten &lt;b&gt;quadriert&lt;/b&gt;, also jede Seite mit sich selbst multipliziert, nicht mit 2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The square root of a sum is not the sum of the square roots: √(9 + 16) is 5, but √9 + √16 is 7. The root goes over the whole other side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Quadratwurzel einer Summe ist nicht die Summe der Quadratwurzeln: √(9 + 16) ist 5, aber √9 + √16 ist 7. Die Wurzel steht über der ganzen anderen Seite.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square root&lt;/b&gt;, each part of the other side has been squared instead of the whole side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Beim Auflösen einer &lt;b&gt;Quadratwurzel&lt;/b&gt; wurde jeder Teil der anderen Seite quadriert statt der ganzen Seite.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The square of a sum is not the sum of the squares: (2 + 3)² is 25, but 2² + 3² is 13. The whole other side is squared, in brackets.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Das Quadrat einer Summe ist nicht die Summe der Quadrate: (2 + 3)² ist 25, aber 2² + 3² ist 13. Die ganze andere Seite wird in Klammern quadriert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The square root has to be taken of both sides as a whole, so it goes over the whole other side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Quadratwurzel muss aus beiden Seiten als Ganzes gezogen werden, sie steht also über der ganzen anderen Seite.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square root&lt;/b&gt;, only one part of the other side has been squared.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Beim Auflösen einer &lt;b&gt;Quadratwurzel&lt;/b&gt; wurde nur ein Teil der anderen Seite quadriert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Both sides have to be squared as a whole, so the whole other side is squared, in brackets.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Beide Seiten müssen als Ganzes quadriert werden, also wird die ganze andere Seite in Klammern quadriert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, the order of the two terms of a division or a subtraction matters: swapping them changes the result.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Grundsätzlich gilt: Bei einer Division oder einer Subtraktion kommt es auf die Reihenfolge der beiden Terme an; vertauscht man sie, ändert sich das Ergebnis.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, whatever we do to one side of the equation, we have to do to the whole other side.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Grundsätzlich gilt: Was wir mit einer Seite der Gleichung tun, müssen wir mit der ganzen anderen Seite tun.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, a square root or a square applies to the whole side: the root of a sum is not the sum of the roots, and the square of a sum is not the sum of the squares.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Grundsätzlich gilt: Eine Quadratwurzel oder ein Quadrat gilt für die ganze Seite. Die Wurzel einer Summe ist nicht die Summe der Wurzeln, und das Quadrat einer Summe ist nicht die Summe der Quadrate.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving an &lt;b&gt;addition&lt;/b&gt;, the term %2 without our variable %1 has been &lt;b&gt;added&lt;/b&gt; to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Beim Auflösen einer &lt;b&gt;Addition&lt;/b&gt; wurde der Summand %2 ohne unsere Variable %1 auf der anderen Seite der Gleichung &lt;b&gt;addiert&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;multiplication&lt;/b&gt;, the other side of the equation has been &lt;b&gt;multiplied&lt;/b&gt; by the factor %2 without our variable %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Beim Auflösen einer &lt;b&gt;Multiplikation&lt;/b&gt; wurde die andere Seite der Gleichung mit dem Faktor %2 ohne unsere Variable %1 &lt;b&gt;multipliziert&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;subtraction&lt;/b&gt;, the relevant term (the subtrahend %2, the right part of the subtraction) has been &lt;b&gt;subtracted&lt;/b&gt; from the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Beim Auflösen einer &lt;b&gt;Subtraktion&lt;/b&gt; wurde der betreffende Term (der Subtrahend %2, also der rechte Teil der Subtraktion) auf der anderen Seite der Gleichung &lt;b&gt;subtrahiert&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;division&lt;/b&gt;, the other side of the equation has been &lt;b&gt;divided&lt;/b&gt; by the relevant term (the divisor %2).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Beim Auflösen einer &lt;b&gt;Division&lt;/b&gt; wurde die andere Seite der Gleichung durch den betreffenden Term (den Divisor %2) &lt;b&gt;dividiert&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;subtraction&lt;/b&gt;, we have moved the minuend %2 (the left part of the subtraction) to the other side of the equation. Our variable %1 is in the subtrahend, so that&apos;s OK. But we have ignored the fact that the remaining term was subtracted, not added, so the remaining subtrahend has lost its minus sign.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Um diese &lt;b&gt;Subtraktion&lt;/b&gt; aufzulösen, haben wir den Minuenden %2 (den linken Teil der Subtraktion) auf die andere Seite der Gleichung gebracht. Unsere Variable %1 steht im Subtrahenden, das ist in Ordnung. Wir haben aber übersehen, dass der verbleibende Term subtrahiert und nicht addiert wurde: Dem verbleibenden Subtrahenden fehlt also das Minuszeichen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;division&lt;/b&gt;, we have moved the numerator %2 (the upper part of the fraction) to the other side of the equation. Our variable %1 is in the divisor (the lower part), so that seems to make sense. But we have ignored the fact that the remaining term is still a divisor, with the numerator now being &apos;1&apos;. The remaining term still has to be written below a fraction bar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Um diese &lt;b&gt;Division&lt;/b&gt; aufzulösen, haben wir den Zähler %2 (den oberen Teil des Bruchs) auf die andere Seite der Gleichung gebracht. Unsere Variable %1 steht im Nenner (dem unteren Teil), das scheint also sinnvoll. Wir haben aber übersehen, dass der verbleibende Term immer noch im Nenner steht; der Zähler ist jetzt 1. Der verbleibende Term muss also weiterhin unter einem Bruchstrich stehen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;addition&lt;/b&gt;, we have moved the summand %2 that does not contain our variable %1 to the other side of the equation. But instead of being subtracted there, it appears as a divisor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Um diese &lt;b&gt;Addition&lt;/b&gt; aufzulösen, haben wir den Summanden %2, der unsere Variable %1 nicht enthält, auf die andere Seite der Gleichung gebracht. Statt dort subtrahiert zu werden, steht er aber im Nenner.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;multiplication&lt;/b&gt;, we have moved the factor %2 that does not contain our variable %1 to the other side of the equation. But instead of dividing that side by it, we have subtracted it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Um diese &lt;b&gt;Multiplikation&lt;/b&gt; aufzulösen, haben wir den Faktor %2, der unsere Variable %1 nicht enthält, auf die andere Seite der Gleichung gebracht. Statt diese Seite durch ihn zu dividieren, haben wir ihn aber subtrahiert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;subtraction&lt;/b&gt;, we have moved the subtrahend %2 (the right part of the subtraction) to the other side of the equation. But instead of adding it there, we have multiplied that side by it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Um diese &lt;b&gt;Subtraktion&lt;/b&gt; aufzulösen, haben wir den Subtrahenden %2 (den rechten Teil der Subtraktion) auf die andere Seite der Gleichung gebracht. Statt ihn dort zu addieren, haben wir diese Seite aber mit ihm multipliziert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;division&lt;/b&gt;, we have moved the divisor %2 (the lower part of the fraction) to the other side of the equation. But instead of multiplying by it, we have added it there.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Um diese &lt;b&gt;Division&lt;/b&gt; aufzulösen, haben wir den Nenner %2 (den unteren Teil des Bruchs) auf die andere Seite der Gleichung gebracht. Statt mit ihm zu multiplizieren, haben wir ihn dort aber addiert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;addition&lt;/b&gt; that contains a multiplication, we have moved one factor %2 of the multiplication to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Um diese &lt;b&gt;Addition&lt;/b&gt; aufzulösen, die eine Multiplikation enthält, haben wir einen Faktor %2 der Multiplikation auf die andere Seite der Gleichung gebracht.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;subtraction&lt;/b&gt; that contains a multiplication, we have moved one factor %2 of the multiplication to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Um diese &lt;b&gt;Subtraktion&lt;/b&gt; aufzulösen, die eine Multiplikation enthält, haben wir einen Faktor %2 der Multiplikation auf die andere Seite der Gleichung gebracht.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;addition&lt;/b&gt; that contains a division, we have moved the divisor %2 (the lower part of the fraction) to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Um diese &lt;b&gt;Addition&lt;/b&gt; aufzulösen, die eine Division enthält, haben wir den Nenner %2 (den unteren Teil des Bruchs) auf die andere Seite der Gleichung gebracht.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;subtraction&lt;/b&gt; that contains a division, we have moved the divisor %2 (the lower part of the fraction) to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Um diese &lt;b&gt;Subtraktion&lt;/b&gt; aufzulösen, die eine Division enthält, haben wir den Nenner %2 (den unteren Teil des Bruchs) auf die andere Seite der Gleichung gebracht.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;multiplication&lt;/b&gt; that contains an addition, we have moved one summand %2 of the addition to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Um diese &lt;b&gt;Multiplikation&lt;/b&gt; aufzulösen, die eine Addition enthält, haben wir einen Summanden %2 der Addition auf die andere Seite der Gleichung gebracht.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;division&lt;/b&gt; that contains an addition, we have moved one summand %2 of the addition to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Um diese &lt;b&gt;Division&lt;/b&gt; aufzulösen, die eine Addition enthält, haben wir einen Summanden %2 der Addition auf die andere Seite der Gleichung gebracht.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;multiplication&lt;/b&gt; that contains a subtraction, we have moved the subtrahend %2 (the right part of the subtraction) to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Um diese &lt;b&gt;Multiplikation&lt;/b&gt; aufzulösen, die eine Subtraktion enthält, haben wir den Subtrahenden %2 (den rechten Teil der Subtraktion) auf die andere Seite der Gleichung gebracht.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;division&lt;/b&gt; that contains a subtraction, we have moved the subtrahend %2 (the right part of the subtraction) to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Um diese &lt;b&gt;Division&lt;/b&gt; aufzulösen, die eine Subtraktion enthält, haben wir den Subtrahenden %2 (den rechten Teil der Subtraktion) auf die andere Seite der Gleichung gebracht.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;multiplication&lt;/b&gt;, the factor %2 without our variable has been divided by the other side of the equation, instead of the other side being divided by the factor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Beim Auflösen einer &lt;b&gt;Multiplikation&lt;/b&gt; wurde der Faktor %2 ohne unsere Variable durch die andere Seite der Gleichung geteilt, statt die andere Seite durch den Faktor zu teilen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;multiplication&lt;/b&gt;, only one part of the other side has been divided by the factor %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Beim Auflösen einer &lt;b&gt;Multiplikation&lt;/b&gt; wurde nur ein Teil der anderen Seite durch den Faktor %2 geteilt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;division&lt;/b&gt;, only one part of the other side has been multiplied by the divisor %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Beim Auflösen einer &lt;b&gt;Division&lt;/b&gt; wurde nur ein Teil der anderen Seite mit dem Divisor %2 multipliziert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving an &lt;b&gt;addition&lt;/b&gt;, the subtraction on the other side has been written the other way round: the other side has been subtracted from the moved term %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Beim Auflösen einer &lt;b&gt;Addition&lt;/b&gt; wurde die Subtraktion auf der anderen Seite in umgekehrter Reihenfolge geschrieben: Die andere Seite wurde vom verschobenen Term %2 abgezogen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square&lt;/b&gt;, the exponent %2 has been treated as a factor: the other side of the equation has been &lt;b&gt;halved&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Beim Auflösen eines &lt;b&gt;Quadrats&lt;/b&gt; wurde der Exponent %2 wie ein Faktor behandelt: Die andere Seite der Gleichung wurde &lt;b&gt;halbiert&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square&lt;/b&gt;, the exponent %2 has been removed by taking the square root of each part of the other side instead of the whole side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Beim Auflösen eines &lt;b&gt;Quadrats&lt;/b&gt; wurde der Exponent %2 entfernt, indem die Quadratwurzel aus jedem Teil der anderen Seite gezogen wurde statt aus der ganzen Seite.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square&lt;/b&gt;, the exponent %2 has been removed by taking the square root of only one part of the other side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Beim Auflösen eines &lt;b&gt;Quadrats&lt;/b&gt; wurde der Exponent %2 entfernt, indem die Quadratwurzel nur aus einem Teil der anderen Seite gezogen wurde.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;division&lt;/b&gt;, the divisor %2 has been divided by the other side of the equation, instead of the other side being &lt;b&gt;multiplied&lt;/b&gt; by the divisor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Beim Auflösen einer &lt;b&gt;Division&lt;/b&gt; wurde der Divisor %2 durch die andere Seite der Gleichung geteilt, statt die andere Seite mit dem Divisor zu &lt;b&gt;multiplizieren&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A division is undone by &lt;b&gt;multiplying&lt;/b&gt; both sides by the divisor. The divisor then disappears from the original side and multiplies the other side; it does not go above a new fraction bar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Eine Division wird aufgelöst, indem man beide Seiten mit dem Divisor &lt;b&gt;multipliziert&lt;/b&gt;. Der Divisor verschwindet dann von der ursprünglichen Seite und multipliziert die andere Seite; er kommt nicht über einen neuen Bruchstrich.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square root&lt;/b&gt;, the other side of the equation has been squared without brackets, so the square only belongs to its last part.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Beim Auflösen einer &lt;b&gt;Quadratwurzel&lt;/b&gt; wurde die andere Seite der Gleichung ohne Klammern quadriert, sodass das Quadrat nur zu ihrem letzten Teil gehört.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Without brackets, a square belongs only to the term just before it: 2 + 3² is 11, but (2 + 3)² is 25. The whole other side goes in brackets before it is squared.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ohne Klammern gehört ein Quadrat nur zu dem Term direkt davor: 2 + 3² ist 11, aber (2 + 3)² ist 25. Die ganze andere Seite kommt in Klammern, bevor sie quadriert wird.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>EquationParser</name>
    <message>
        <source>Write the next line of the solution.</source>
        <translation>Schreib die nächste Zeile der Lösung.</translation>
    </message>
    <message>
        <source>This sign cannot be used here.</source>
        <translation>Dieses Zeichen kann hier nicht stehen.</translation>
    </message>
    <message>
        <source>A bracket is opened here and never closed.</source>
        <translation>Hier wird eine Klammer geöffnet und nie geschlossen.</translation>
    </message>
    <message>
        <source>This bracket closes one that was never opened.</source>
        <translation>Diese Klammer schließt eine, die nie geöffnet wurde.</translation>
    </message>
    <message>
        <source>There is nothing between these brackets.</source>
        <translation>Zwischen diesen Klammern steht nichts.</translation>
    </message>
    <message>
        <source>The equals sign is missing.</source>
        <translation>Das Gleichheitszeichen fehlt.</translation>
    </message>
    <message>
        <source>There are two equals signs.</source>
        <translation>Da stehen zwei Gleichheitszeichen.</translation>
    </message>
    <message>
        <source>One side of the equals sign is empty.</source>
        <translation>Eine Seite des Gleichheitszeichens ist leer.</translation>
    </message>
    <message>
        <source>An operator stands at the end.</source>
        <translation>Am Ende steht ein Rechenzeichen.</translation>
    </message>
    <message>
        <source>A term is missing after this sign.</source>
        <translation>Nach diesem Zeichen fehlt ein Term.</translation>
    </message>
    <message>
        <source>A term is missing before this sign.</source>
        <translation>Vor diesem Zeichen fehlt ein Term.</translation>
    </message>
    <message>
        <source>Two signs stand side by side here.</source>
        <translation>Hier stehen zwei Zeichen nebeneinander.</translation>
    </message>
    <message>
        <source>A sign is missing before this number.</source>
        <translation>Vor dieser Zahl fehlt ein Rechenzeichen.</translation>
    </message>
    <message>
        <source>This number has too many digits.</source>
        <translation>Diese Zahl hat zu viele Ziffern.</translation>
    </message>
    <message>
        <source>This line is too long.</source>
        <translation>Diese Zeile ist zu lang.</translation>
    </message>
</context>
<context>
    <name>HistoryDatabase</name>
    <message>
        <source>it was made by a newer version of pelomar</source>
        <translation>er wurde von einer neueren Version von pelomar angelegt</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is not installed</source>
        <translation>der SQLite-Treiber von Qt ist nicht installiert</translation>
    </message>
    <message>
        <source>Your answer history cannot be saved: %1.</source>
        <translation>Dein Antwortverlauf kann nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>er ist keine SQLite-Datenbank</translation>
    </message>
    <message>
        <source>it belongs to another program</source>
        <translation>er gehört zu einem anderen Programm</translation>
    </message>
    <message>
        <source>%1 does not belong to it and cannot be moved aside (%2)</source>
        <translation>%1 gehört nicht zu ihm und lässt sich nicht beiseitelegen (%2)</translation>
    </message>
    <message>
        <source>%1 did not belong to the answer history and is kept as %2.</source>
        <translation>%1 gehörte nicht zu deinem Antwortverlauf und ist als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>the SQLite library has no file layer for it</source>
        <translation>der SQLite-Bibliothek fehlt die Dateischicht dafür</translation>
    </message>
    <message>
        <source>it cannot be used (%1) and cannot be moved aside (%2)</source>
        <translation>er lässt sich nicht verwenden (%1) und nicht beiseitelegen (%2)</translation>
    </message>
    <message>
        <source>The answer history could not be used (%1): it is kept unchanged as %2, and a new history was started.</source>
        <translation>Der Antwortverlauf ließ sich nicht verwenden (%1): Er ist unverändert als %2 aufbewahrt, und ein neuer Verlauf wurde begonnen.</translation>
    </message>
    <message>
        <source>Your answer history cannot be saved: %1. Answers waiting to be saved: %2.</source>
        <translation>Dein Antwortverlauf kann nicht gespeichert werden: %1. Antworten, die auf das Speichern warten: %2.</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>Added a term instead of subtracting it</source>
        <translation>Term addiert statt subtrahiert</translation>
    </message>
    <message>
        <source>Multiplied by a factor instead of dividing by it</source>
        <translation>Mit dem Faktor multipliziert statt durch ihn dividiert</translation>
    </message>
    <message>
        <source>Subtracted a term instead of adding it</source>
        <translation>Term subtrahiert statt addiert</translation>
    </message>
    <message>
        <source>Divided by the divisor instead of multiplying by it</source>
        <translation>Durch den Nenner dividiert statt mit ihm multipliziert</translation>
    </message>
    <message>
        <source>Squared instead of taking the square root</source>
        <translation>Quadriert statt die Wurzel gezogen</translation>
    </message>
    <message>
        <source>Took the square root instead of squaring</source>
        <translation>Wurzel gezogen statt quadriert</translation>
    </message>
    <message>
        <source>Moved the minuend and lost the minus sign of the rest</source>
        <translation>Minuend verschoben und das Minuszeichen des Rests verloren</translation>
    </message>
    <message>
        <source>Moved the numerator and lost the fraction bar of the rest</source>
        <translation>Zähler verschoben und den Bruchstrich des Rests verloren</translation>
    </message>
    <message>
        <source>Undid an addition by dividing</source>
        <translation>Addition durch Dividieren aufgelöst</translation>
    </message>
    <message>
        <source>Undid a multiplication by subtracting</source>
        <translation>Multiplikation durch Subtrahieren aufgelöst</translation>
    </message>
    <message>
        <source>Undid a subtraction by multiplying</source>
        <translation>Subtraktion durch Multiplizieren aufgelöst</translation>
    </message>
    <message>
        <source>Undid a division by adding</source>
        <translation>Division durch Addieren aufgelöst</translation>
    </message>
    <message>
        <source>Moved a factor before solving the addition</source>
        <translation>Faktor verschoben, bevor die Addition aufgelöst war</translation>
    </message>
    <message>
        <source>Moved a factor before solving the subtraction</source>
        <translation>Faktor verschoben, bevor die Subtraktion aufgelöst war</translation>
    </message>
    <message>
        <source>Moved a divisor before solving the addition</source>
        <translation>Nenner verschoben, bevor die Addition aufgelöst war</translation>
    </message>
    <message>
        <source>Moved a divisor before solving the subtraction</source>
        <translation>Nenner verschoben, bevor die Subtraktion aufgelöst war</translation>
    </message>
    <message>
        <source>Moved a summand out of a product</source>
        <translation>Summand aus einem Produkt herausgezogen</translation>
    </message>
    <message>
        <source>Moved a summand out of a fraction</source>
        <translation>Summand aus einem Bruch herausgezogen</translation>
    </message>
    <message>
        <source>Moved a subtrahend out of a product</source>
        <translation>Subtrahend aus einem Produkt herausgezogen</translation>
    </message>
    <message>
        <source>Moved a subtrahend out of a fraction</source>
        <translation>Subtrahend aus einem Bruch herausgezogen</translation>
    </message>
    <message>
        <source>no file was chosen</source>
        <translation>es wurde keine Datei gewählt</translation>
    </message>
    <message>
        <source>the history could not be read</source>
        <translation>der Antwortverlauf konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>%1 is a device, not a file; nothing was written</source>
        <translation>%1 ist ein Gerät, keine Datei; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>%1 is a pipe (FIFO), not a file; nothing was written</source>
        <translation>%1 ist eine Pipe (FIFO), keine Datei; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file; nothing was written</source>
        <translation>%1 ist ein Socket, keine Datei; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>the folder %1 is on a disk that can only be read</source>
        <translation>der Ordner %1 liegt auf einem Datenträger, der nur gelesen werden kann</translation>
    </message>
    <message>
        <source>the disk of %1 is full</source>
        <translation>der Datenträger von %1 ist voll</translation>
    </message>
    <message>
        <source>you are not allowed to write to %1</source>
        <translation>du darfst nicht in %1 schreiben</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A share in per cent: a space (no-break) before the sign where the language writes one</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Divided the wrong way round</source>
        <translation>Falsch herum dividiert</translation>
    </message>
    <message>
        <source>Divided only one part of the other side</source>
        <translation>Nur einen Teil der anderen Seite geteilt</translation>
    </message>
    <message>
        <source>Multiplied only one part of the other side</source>
        <translation>Nur einen Teil der anderen Seite multipliziert</translation>
    </message>
    <message>
        <source>Subtracted the wrong way round</source>
        <translation>Falsch herum subtrahiert</translation>
    </message>
    <message>
        <source>Halved instead of taking the square root</source>
        <translation>Halbiert statt die Wurzel gezogen</translation>
    </message>
    <message>
        <source>Doubled instead of squaring</source>
        <translation>Verdoppelt statt quadriert</translation>
    </message>
    <message>
        <source>Took the square root of each part, not of the whole</source>
        <translation>Wurzel aus jedem Teil gezogen statt aus dem Ganzen</translation>
    </message>
    <message>
        <source>Squared each part, not the whole</source>
        <translation>Jeden Teil quadriert statt das Ganze</translation>
    </message>
    <message>
        <source>Took the square root of only one part</source>
        <translation>Wurzel nur aus einem Teil gezogen</translation>
    </message>
    <message>
        <source>Squared only one part</source>
        <translation>Nur einen Teil quadriert</translation>
    </message>
    <message>
        <source>Divided the divisor by the other side</source>
        <translation>Den Divisor durch die andere Seite geteilt</translation>
    </message>
    <message>
        <source>Squared without brackets</source>
        <translation>Ohne Klammern quadriert</translation>
    </message>
</context>
<context>
    <name>PupilReader</name>
    <message>
        <source>The score file cannot be read: %1.</source>
        <translation>Die Punktedatei kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>sie ist keine Datei</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>sie ist beschädigt</translation>
    </message>
    <message>
        <source>The history cannot be read: %1.</source>
        <translation>Der Antwortverlauf kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>it changed during every reading</source>
        <translation>er hat sich bei jedem Lesen verändert</translation>
    </message>
</context>
<context>
    <name>ReadOnlyHistory</name>
    <message>
        <source>it is damaged</source>
        <translation>er ist beschädigt</translation>
    </message>
    <message>
        <source>another program keeps it locked</source>
        <translation>ein anderes Programm hält ihn gesperrt</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>er ist keine Datei</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is not installed</source>
        <translation>der SQLite-Treiber von Qt ist nicht installiert</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>the folder pelomar was started from cannot be opened</source>
        <translation>der Ordner, in dem pelomar gestartet wurde, lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>a link to something that does not exist</source>
        <translation>ein Verweis auf etwas, das es nicht gibt</translation>
    </message>
    <message>
        <source>a link to something that is not a file</source>
        <translation>ein Verweis auf etwas, das keine Datei ist</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 ist keine Datei</translation>
    </message>
    <message>
        <source>another pelomar window is saving</source>
        <translation>ein anderes pelomar-Fenster speichert gerade</translation>
    </message>
    <message>
        <source>its folder no longer exists</source>
        <comment>of the score file</comment>
        <translation>ihr Ordner existiert nicht mehr</translation>
    </message>
    <message>
        <source>its folder no longer exists</source>
        <comment>of the answer history</comment>
        <translation>sein Ordner existiert nicht mehr</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>das Laufwerk ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>das Laufwerk ist voll</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>der Ordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the system refused to write it</source>
        <translation>das System verweigert das Schreiben</translation>
    </message>
</context>
<context>
    <name>ScoreStore</name>
    <message>
        <source>too large to be a score file</source>
        <translation>zu groß für eine Punktedatei</translation>
    </message>
    <message>
        <source>it cannot be read (%1) and cannot be moved aside (%2)</source>
        <translation>sie lässt sich nicht lesen (%1) und nicht beiseitelegen (%2)</translation>
    </message>
    <message>
        <source>Your scores cannot be saved: %1.</source>
        <translation>Deine Punkte können nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>sie ist beschädigt</translation>
    </message>
    <message>
        <source>it is not a score file</source>
        <translation>sie ist keine Punktedatei</translation>
    </message>
    <message>
        <source>score.json could not be read (%1): it is kept as %2, and a new one was started.</source>
        <translation>score.json ließ sich nicht lesen (%1): Die Datei ist als %2 aufbewahrt, und eine neue wurde begonnen.</translation>
    </message>
    <message>
        <source>score.json was damaged: the original is kept as %1, and every counter in it was recovered.</source>
        <translation>score.json war beschädigt: Das Original ist als %1 aufbewahrt, und jeder Zähler darin wurde gerettet.</translation>
    </message>
    <message>
        <source>score.json was damaged: the original is kept as %1, and these counters started at 0: %2.</source>
        <translation>score.json war beschädigt: Das Original ist als %1 aufbewahrt, und diese Zähler beginnen bei 0: %2.</translation>
    </message>
    <message>
        <source>Your scores are saved, but other pelomar windows in this folder may overwrite them: %1 is not a file.</source>
        <translation>Deine Punkte werden gespeichert, aber andere pelomar-Fenster in diesem Ordner können sie überschreiben: %1 ist keine Datei.</translation>
    </message>
</context>
<context>
    <name>SendThread</name>
    <message>
        <source>The connection to the class server was lost.</source>
        <translation>Die Verbindung zum Klassenserver ist abgebrochen.</translation>
    </message>
    <message>
        <source>The class server refused the answers: %1</source>
        <translation>Der Klassenserver hat die Antworten abgelehnt: %1</translation>
    </message>
</context>
<context>
    <name>ServerConfig</name>
    <message>
        <source>The class server&apos;s configuration %1 cannot be used: %2.</source>
        <translation>Die Konfiguration des Klassenservers %1 kann nicht verwendet werden: %2.</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>sie kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>es gibt keine solche Datei</translation>
    </message>
    <message>
        <source>it is not a configuration file</source>
        <translation>sie ist keine Konfigurationsdatei</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; of the group [server] is missing</source>
        <translation>im Abschnitt für den Server fehlt der Schlüssel „%1“</translation>
    </message>
    <message>
        <source>the port is not a number from 1 to 65535</source>
        <translation>der Port ist keine Zahl von 1 bis 65535</translation>
    </message>
    <message>
        <source>a server over the network needs an encrypted connection: sslmode must be require, verify-ca or verify-full</source>
        <translation>ein Server im Netz braucht eine verschlüsselte Verbindung: sslmode muss require, verify-ca oder verify-full sein</translation>
    </message>
    <message>
        <source>sslmode must be require, verify-ca or verify-full</source>
        <translation>sslmode muss require, verify-ca oder verify-full sein</translation>
    </message>
    <message>
        <source>the name of the certificate file may not contain &quot;;&quot;</source>
        <translation>der Name der Zertifikatsdatei darf kein „;“ enthalten</translation>
    </message>
</context>
<context>
    <name>ServerConnection</name>
    <message>
        <source>The password file %1 cannot be used: %2.</source>
        <translation>Die Passwortdatei %1 kann nicht verwendet werden: %2.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>es gibt keine solche Datei</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>sie ist keine Datei</translation>
    </message>
    <message>
        <source>other users may read it; make it readable by you only (chmod 600)</source>
        <translation>andere Benutzer können sie lesen; mach sie nur für dich lesbar (chmod 600)</translation>
    </message>
    <message>
        <source>it is too large for a password file</source>
        <translation>sie ist für eine Passwortdatei zu groß</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <source>The class server %1 refused the password of %2.</source>
        <translation>Der Klassenserver %1 hat das Passwort von %2 abgelehnt.</translation>
    </message>
    <message>
        <source>The class server %1 offers no encrypted connection (TLS), which is required.</source>
        <translation>Der Klassenserver %1 bietet keine verschlüsselte Verbindung (TLS) an, die aber verlangt ist.</translation>
    </message>
    <message>
        <source>The class server %1 was not trusted: its certificate was refused.</source>
        <translation>Dem Klassenserver %1 wurde nicht vertraut: Sein Zertifikat wurde abgelehnt.</translation>
    </message>
    <message>
        <source>The class server %1 has no database %2.</source>
        <translation>Der Klassenserver %1 hat keine Datenbank %2.</translation>
    </message>
    <message>
        <source>The class server %1 does not let %2 in from this computer.</source>
        <translation>Der Klassenserver %1 lässt %2 von diesem Computer aus nicht herein.</translation>
    </message>
    <message>
        <source>The class server %1 cannot be reached.</source>
        <translation>Der Klassenserver %1 ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The class server %1 reported a problem: %2</source>
        <translation>Der Klassenserver %1 meldet ein Problem: %2</translation>
    </message>
    <message>
        <source>Qt&apos;s PostgreSQL driver is not installed (the package libqt5sql5-psql).</source>
        <translation>Der PostgreSQL-Treiber von Qt ist nicht installiert (das Paket libqt5sql5-psql).</translation>
    </message>
</context>
<context>
    <name>SolveStrategy</name>
    <message>
        <source>Subtract %1 from both sides.</source>
        <translation>Subtrahiere %1 auf beiden Seiten.</translation>
    </message>
    <message>
        <source>Add %1 to both sides.</source>
        <translation>Addiere %1 auf beiden Seiten.</translation>
    </message>
    <message>
        <source>Divide both sides by %1.</source>
        <translation>Dividiere beide Seiten durch %1.</translation>
    </message>
    <message>
        <source>Multiply both sides by %1.</source>
        <translation>Multipliziere beide Seiten mit %1.</translation>
    </message>
    <message>
        <source>Take the square root of both sides.</source>
        <translation>Ziehe auf beiden Seiten die Wurzel.</translation>
    </message>
    <message>
        <source>Square both sides.</source>
        <translation>Quadriere beide Seiten.</translation>
    </message>
</context>
<context>
    <name>WrittenAnswer</name>
    <message>
        <source>For %1 the line before gives %2 = %3, yours gives %2 = %4.</source>
        <translation>Für %1 ergibt die Zeile davor %2 = %3, deine ergibt %2 = %4.</translation>
    </message>
    <message>
        <source>For %1 the line before gives %2 = %3, and with %2 = %3 your line is not true.</source>
        <translation>Für %1 ergibt die Zeile davor %2 = %3, und mit %2 = %3 stimmt deine Zeile nicht.</translation>
    </message>
    <message>
        <source>Correct! pelomar goes on from its own line, which says the same as yours.</source>
        <translation>Richtig! pelomar rechnet mit seiner eigenen Zeile weiter, die dasselbe sagt wie deine.</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>That is true, but it does not bring %1 closer to standing alone.</source>
        <translation>Das stimmt, bringt dich aber nicht näher daran, nach %1 aufzulösen.</translation>
    </message>
    <message>
        <source>Wrong. The mistake: %1.</source>
        <translation>Falsch. Der Fehler: %1.</translation>
    </message>
    <message>
        <source>Wrong: %1 no longer appears in your line.</source>
        <translation>Falsch: %1 kommt in deiner Zeile nicht mehr vor.</translation>
    </message>
    <message>
        <source>Wrong: your line does not give the same value of %1.</source>
        <translation>Falsch: Deine Zeile ergibt nicht denselben Wert für %1.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Answer %1</source>
        <translation>Antwort %1</translation>
    </message>
    <message>
        <source>Marked correct</source>
        <translation>Als richtig markiert</translation>
    </message>
    <message>
        <source>Marked wrong; choose it again for the explanation</source>
        <translation>Als falsch markiert; wähle sie noch einmal, um die Erklärung zu sehen</translation>
    </message>
    <message>
        <source>pelomar</source>
        <translation>pelomar</translation>
    </message>
    <message>
        <source>What shall I do?</source>
        <translation>Was soll ich tun?</translation>
    </message>
    <message>
        <source>Explanation of the mistake</source>
        <translation>Erklärung des Fehlers</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>About pelomar</source>
        <translation>Über pelomar</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Über Qt</translation>
    </message>
    <message>
        <source>This program uses Qt version </source>
        <translation>Dieses Programm verwendet Qt in der Version </translation>
    </message>
    <message>
        <source>Qt is a C++ toolkit for cross-platform application development.</source>
        <translation>Qt ist ein C++-Toolkit für die plattformübergreifende Anwendungsentwicklung.</translation>
    </message>
    <message>
        <source>Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.</source>
        <translation>Qt ermöglicht es, mit ein und demselben Quellcode alle gängigen Desktop-Betriebssysteme zu unterstützen. Es ist außerdem für Embedded Linux und andere eingebettete und mobile Betriebssysteme erhältlich.</translation>
    </message>
    <message>
        <source>Qt is available under three different licensing options designed to accommodate the needs of our various users.</source>
        <translation>Qt ist unter drei verschiedenen Lizenzmodellen erhältlich, die auf die Bedürfnisse unserer verschiedenen Nutzer zugeschnitten sind.</translation>
    </message>
    <message>
        <source>Qt licensed under our commercial licence agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of the GNU LGPL version 3 or GNU LGPL version 2.1.</source>
        <translation>Qt unter unserer kommerziellen Lizenz eignet sich für die Entwicklung proprietärer/kommerzieller Software, wenn Sie keinen Quellcode an Dritte weitergeben möchten oder die Bedingungen der GNU LGPL Version 3 oder der GNU LGPL Version 2.1 aus anderen Gründen nicht einhalten können.</translation>
    </message>
    <message>
        <source>Qt licensed under the GNU LGPL version 3 is appropriate for the development of Qt applications provided you can comply with the terms and conditions of the GNU LGPL version 3.</source>
        <translation>Qt unter der GNU LGPL Version 3 eignet sich für die Entwicklung von Qt-Anwendungen, sofern Sie die Bedingungen der GNU LGPL Version 3 einhalten können.</translation>
    </message>
    <message>
        <source>Qt licensed under the GNU LGPL version 2.1 is appropriate for the development of Qt applications provided you can comply with the terms and conditions of the GNU LGPL version 2.1.</source>
        <translation>Qt unter der GNU LGPL Version 2.1 eignet sich für die Entwicklung von Qt-Anwendungen, sofern Sie die Bedingungen der GNU LGPL Version 2.1 einhalten können.</translation>
    </message>
    <message>
        <source>Please see &lt;a href=&quot;https://www.qt.io/licensing/&quot;&gt;qt.io/licensing&lt;/a&gt; for an overview of Qt licensing.</source>
        <translation>Einen Überblick über die Lizenzierung von Qt finden Sie unter &lt;a href=&quot;https://www.qt.io/licensing/&quot;&gt;qt.io/licensing&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Copyright (C) The Qt Company Ltd and other contributors.</source>
        <translation>Copyright (C) The Qt Company Ltd und andere Mitwirkende.</translation>
    </message>
    <message>
        <source>Qt and the Qt logo are trademarks of The Qt Company Ltd.</source>
        <translation>Qt und das Qt-Logo sind Marken von The Qt Company Ltd.</translation>
    </message>
    <message>
        <source>Qt is The Qt Company Ltd product developed as an open source project. See &lt;a href=&quot;https://www.qt.io/&quot;&gt;qt.io&lt;/a&gt; for more information.</source>
        <translation>Qt ist ein Produkt von The Qt Company Ltd, das als Open-Source-Projekt entwickelt wird. Weitere Informationen finden Sie unter &lt;a href=&quot;https://www.qt.io/&quot;&gt;qt.io&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>About the Font</source>
        <translation>Über die Schrift</translation>
    </message>
    <message>
        <source>This program uses the font &apos;Caroni&apos;</source>
        <translation>Dieses Programm verwendet die Schrift „Caroni“</translation>
    </message>
    <message>
        <source>.</source>
        <comment>first occurence, possible placeholder</comment>
        <translation> gibt.</translation>
    </message>
    <message>
        <source>It is licensed under the SIL Open Font License, Version 1.1.</source>
        <translation>Sie steht unter der SIL Open Font License, Version 1.1.</translation>
    </message>
    <message>
        <source>.</source>
        <comment>second occurence, possible placeholder</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Punktestand zurücksetzen</translation>
    </message>
    <message>
        <source>Do you really want to reset all scores? Your answer history and the Progress page stay as they are.</source>
        <translation>Willst du wirklich alle Punktestände zurücksetzen? Dein Antwortverlauf und die Seite „Fortschritt“ bleiben erhalten.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>Steps tried:</source>
        <translation>Versucht:</translation>
    </message>
    <message>
        <source>Steps correct:</source>
        <translation>Richtig:</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeitsgrad</translation>
    </message>
    <message>
        <source>pelomar is free software: you may share and change it under the GNU General Public License, version 3 or any later version.</source>
        <translation>pelomar ist freie Software: Sie dürfen das Programm unter den Bedingungen der GNU General Public License, Version 3 oder einer späteren Version, weitergeben und verändern.</translation>
    </message>
    <message>
        <source>This program was written to help learners of mathematics and science practise the basics of solving equations.</source>
        <translation>Dieses Programm hilft Schülerinnen und Schülern in Mathematik und den Naturwissenschaften, die Grundlagen beim Umformen von Gleichungen zu üben.</translation>
    </message>
    <message>
        <source>Caroni is made from Andika, a free font available from</source>
        <translation>Caroni beruht auf Andika, einer freien Schrift, die es unter</translation>
    </message>
    <message>
        <source>Licence information can be found at</source>
        <translation>Informationen zur Lizenz finden sich unter</translation>
    </message>
    <message>
        <source>or at</source>
        <translation>oder unter</translation>
    </message>
    <message>
        <source>For this program the font was renamed &apos;Caroni&apos; and given a centred dot as its multiplication sign; nothing else was changed.</source>
        <translation>Für dieses Programm wurde die Schrift in „Caroni“ umbenannt und hat einen mittigen Punkt als Malzeichen bekommen; sonst wurde nichts verändert.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>%1 of %2 right at the first try</source>
        <translation>%1 von %2 beim ersten Versuch richtig</translation>
    </message>
    <message>
        <source>No steps yet</source>
        <translation>Noch keine Schritte</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>beherrscht</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Erklären</translation>
    </message>
    <message>
        <source>Explain: %1</source>
        <translation>Erklären: %1</translation>
    </message>
    <message>
        <source>Right at the first try, per day</source>
        <translation>Beim ersten Versuch richtig, pro Tag</translation>
    </message>
    <message>
        <source>Nothing to show yet. Answer a few steps, and this page shows how you are getting on: day by day, for each operation, and the mistakes to look out for.</source>
        <translation>Noch gibt es nichts zu zeigen. Beantworte ein paar Schritte, dann zeigt dir diese Seite, wie du vorankommst: Tag für Tag, für jede Rechenart und mit den Fehlern, auf die du achten solltest.</translation>
    </message>
    <message>
        <source>Each operation, over its last 20 steps</source>
        <translation>Jede Rechenart, über ihre letzten 20 Schritte</translation>
    </message>
    <message>
        <source>Most frequent mistakes in the last 30 days</source>
        <translation>Häufigste Fehler der letzten 30 Tage</translation>
    </message>
    <message>
        <source>No mistakes in the last 30 days.</source>
        <translation>Keine Fehler in den letzten 30 Tagen.</translation>
    </message>
    <message>
        <source>Altogether</source>
        <translation>Insgesamt</translation>
    </message>
    <message>
        <source>Answers given</source>
        <translation>Gegebene Antworten</translation>
    </message>
    <message>
        <source>Steps answered</source>
        <translation>Beantwortete Schritte</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Beim ersten Versuch richtig</translation>
    </message>
    <message>
        <source>Right after opening the hint</source>
        <translation>Richtig nach einem Blick in den Tipp</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Practise weak spots</source>
        <translation>Schwächen üben</translation>
    </message>
    <message>
        <source>New tasks then work on the operations you have mastered least, and the wrong answers offered are more often the mistakes you made lately.</source>
        <translation>Neue Aufgaben üben dann die Rechenarten, die du am wenigsten beherrschst, und unter den falschen Antworten stehen öfter die Fehler, die du zuletzt gemacht hast.</translation>
    </message>
    <message>
        <source>For your teacher</source>
        <translation>Für deine Lehrkraft</translation>
    </message>
    <message>
        <source>Every answer, as a table that a spreadsheet opens (CSV).</source>
        <translation>Alle Antworten als Tabelle, die eine Tabellenkalkulation öffnet (CSV).</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Export the history as a CSV file</source>
        <translation>Den Antwortverlauf als CSV-Datei exportieren</translation>
    </message>
    <message>
        <source>Export the history</source>
        <translation>Antwortverlauf exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The history has been saved in %1.</source>
        <translation>Der Antwortverlauf wurde in %1 gespeichert.</translation>
    </message>
    <message>
        <source>The history could not be saved: %1.</source>
        <translation>Der Antwortverlauf konnte nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Replace the file?</source>
        <translation>Die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Make the file?</source>
        <translation>Die Datei anlegen?</translation>
    </message>
    <message>
        <source>%1 is a link. The export will replace the file it leads to: %2</source>
        <translation>%1 ist eine Verknüpfung. Der Export ersetzt die Datei, auf die sie zeigt: %2</translation>
    </message>
    <message>
        <source>%1 is a link. The export will make the file it leads to: %2</source>
        <translation>%1 ist eine Verknüpfung. Der Export legt die Datei an, auf die sie zeigt: %2</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>The day under the chart, as Qt&apos;s date formats write it: 2 Dec</extracomment>
        <translation>d. MMM</translation>
    </message>
    <message>
        <source>%1 already exists. The export will replace it.</source>
        <translation>%1 gibt es schon. Der Export ersetzt die Datei.</translation>
    </message>
    <message>
        <source>Write the steps</source>
        <translation>Schritte schreiben</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Steps written</source>
        <translation>Geschriebene Schritte</translation>
    </message>
    <message>
        <source>Written steps right at the first try</source>
        <translation>Geschriebene Schritte beim ersten Versuch richtig</translation>
    </message>
    <message>
        <source>Chosen steps right at the first try</source>
        <translation>Gewählte Schritte beim ersten Versuch richtig</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>hoch zwei</translation>
    </message>
    <message>
        <source>times</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>geteilt durch</translation>
    </message>
    <message>
        <source>opening bracket</source>
        <translation>Klammer auf</translation>
    </message>
    <message>
        <source>closing bracket</source>
        <translation>Klammer zu</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>Type the next line, for example %1</source>
        <translation>Schreib die nächste Zeile, zum Beispiel %1</translation>
    </message>
    <message>
        <source>The next line</source>
        <translation>Die nächste Zeile</translation>
    </message>
    <message>
        <source>Explain the mistake</source>
        <translation>Den Fehler erklären</translation>
    </message>
    <message>
        <source>sorted from the top down</source>
        <translation>absteigend sortiert</translation>
    </message>
    <message>
        <source>sorted from the bottom up</source>
        <translation>aufsteigend sortiert</translation>
    </message>
    <message>
        <source>Sorts the table by this column</source>
        <translation>Sortiert die Tabelle nach dieser Spalte</translation>
    </message>
    <message>
        <source>No history yet: the counts of the score file only</source>
        <translation>Noch kein Antwortverlauf: nur die Zahlen der Punktedatei</translation>
    </message>
    <message>
        <source>No answers yet</source>
        <translation>Noch keine Antworten</translation>
    </message>
    <message>
        <source>Answers in the last 7 days</source>
        <translation>Antworten der letzten 7 Tage</translation>
    </message>
    <message>
        <source>Answers in all</source>
        <translation>Antworten insgesamt</translation>
    </message>
    <message>
        <source>Right at the first try in the last 7 days</source>
        <translation>Beim ersten Versuch richtig in den letzten 7 Tagen</translation>
    </message>
    <message>
        <source>Most frequent mistake in the last 30 days</source>
        <translation>Häufigster Fehler der letzten 30 Tage</translation>
    </message>
    <message>
        <source>Last active</source>
        <translation>Zuletzt aktiv</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>In all</source>
        <translation>Insgesamt</translation>
    </message>
    <message>
        <source>First try</source>
        <translation>Erster Versuch</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Rechenarten</translation>
    </message>
    <message>
        <source>Most frequent mistake (30 days)</source>
        <translation>Häufigster Fehler (30 Tage)</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Lernende</translation>
    </message>
    <message>
        <source>Class overview: %1</source>
        <translation>Klassenübersicht: %1</translation>
    </message>
    <message>
        <source>Class overview</source>
        <translation>Klassenübersicht</translation>
    </message>
    <message>
        <source>Open class folder…</source>
        <translation>Klassenordner öffnen…</translation>
    </message>
    <message>
        <source>Open a class folder</source>
        <translation>Einen Klassenordner öffnen</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Neu einlesen</translation>
    </message>
    <message>
        <source>Read the pupils&apos; folders again</source>
        <translation>Die Ordner der Lernenden neu einlesen</translation>
    </message>
    <message>
        <source>All pupils</source>
        <translation>Alle Lernenden</translation>
    </message>
    <message>
        <source>Not active in the last 7 days</source>
        <translation>In den letzten 7 Tagen nicht aktiv</translation>
    </message>
    <message>
        <source>Below mastery in an operation</source>
        <translation>Eine Rechenart noch nicht beherrscht</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Export the table as a CSV file</source>
        <translation>Die Tabelle als CSV-Datei exportieren</translation>
    </message>
    <message>
        <source>Export all answers…</source>
        <translation>Alle Antworten exportieren…</translation>
    </message>
    <message>
        <source>Export every pupil&apos;s answers as one CSV file</source>
        <translation>Die Antworten aller Lernenden als eine CSV-Datei exportieren</translation>
    </message>
    <message>
        <source>Pupils read: %1 of %2</source>
        <translation>Gelesen: %1 von %2 Lernenden</translation>
    </message>
    <message>
        <source>Pupils: %1</source>
        <translation>Lernende: %1</translation>
    </message>
    <message>
        <source>Pupils shown: %1 of %2</source>
        <translation>Angezeigt: %1 von %2 Lernenden</translation>
    </message>
    <message>
        <source>Choose the class folder: the folder that holds one folder for each pupil, in which that pupil starts pelomar.</source>
        <translation>Klassenordner wählen: den Ordner, der für alle Lernenden je einen Ordner enthält, in dem sie pelomar starten.</translation>
    </message>
    <message>
        <source>↑ ↓ choose a pupil, Return opens their progress, → reaches “Explain”.</source>
        <translation>↑ ↓ wählen eine Zeile, die Eingabetaste öffnet den Fortschritt, → erreicht „Erklären“.</translation>
    </message>
    <message>
        <source>Choose the class folder</source>
        <translation>Klassenordner wählen</translation>
    </message>
    <message>
        <source>Export all answers</source>
        <translation>Alle Antworten exportieren</translation>
    </message>
    <message>
        <source>Export the class table</source>
        <translation>Klassentabelle exportieren</translation>
    </message>
    <message>
        <source>The file could not be saved: %1.</source>
        <translation>Die Datei konnte nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>The answers have been saved in %1. Left out, as their history cannot be read: %2 of the pupils.</source>
        <translation>Die Antworten wurden in %1 gespeichert. Ausgelassen, weil ihr Antwortverlauf nicht lesbar ist: %2 Lernende.</translation>
    </message>
    <message>
        <source>The answers have been saved in %1.</source>
        <translation>Die Antworten wurden in %1 gespeichert.</translation>
    </message>
    <message>
        <source>The table has been saved in %1.</source>
        <translation>Die Tabelle wurde in %1 gespeichert.</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Fortschritt von %1</translation>
    </message>
    <message>
        <source>More help</source>
        <translation>Mehr Hilfe</translation>
    </message>
    <message>
        <source>Show the step</source>
        <translation>Schritt zeigen</translation>
    </message>
    <message>
        <source>The next line:</source>
        <translation>Die nächste Zeile:</translation>
    </message>
    <message>
        <source>You chose:</source>
        <translation>Du hast gewählt:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Richtig:</translation>
    </message>
    <message>
        <source>Your step:</source>
        <translation>Dein Schritt:</translation>
    </message>
    <message>
        <source>For example:</source>
        <translation>Zum Beispiel:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Falsch:</translation>
    </message>
    <message>
        <source>Reading the class from the class server…</source>
        <translation>Die Klasse wird vom Klassenserver gelesen…</translation>
    </message>
    <message>
        <source>From the class server, read again every few seconds.</source>
        <translation>Vom Klassenserver, alle paar Sekunden neu gelesen.</translation>
    </message>
    <message>
        <source>Reading the answers of %1…</source>
        <translation>Die Antworten von %1 werden gelesen…</translation>
    </message>
</context>
</TS>
