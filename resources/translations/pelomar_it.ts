<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AnswerSender</name>
    <message>
        <source>Answers are kept on this computer and sent when the class server can be reached: %1</source>
        <translation>Le risposte restano su questo computer e saranno inviate al server della classe appena sarà raggiungibile: %1</translation>
    </message>
</context>
<context>
    <name>ClassView</name>
    <message>
        <source>The folder cannot be read: %1.</source>
        <translation>Non è possibile leggere la cartella: %1.</translation>
    </message>
    <message>
        <source>There are no pupils&apos; folders in this folder. Each pupil has a folder of their own inside it, where they start pelomar.</source>
        <translation>In questa cartella non ci sono cartelle di alunni. Ogni alunno vi ha una propria cartella, nella quale avvia pelomar.</translation>
    </message>
    <message>
        <source>The history cannot be read: %1.</source>
        <translation>Non è possibile leggere lo storico: %1.</translation>
    </message>
    <message>
        <source>no file was chosen</source>
        <translation>non è stato scelto alcun file</translation>
    </message>
    <message>
        <source>The class server holds no class %1 that %2 may read.</source>
        <translation>Il server di classe non contiene nessuna classe %1 che %2 possa leggere.</translation>
    </message>
    <message>
        <source>%1 The table shows the class as it was read last; it is read again every few seconds.</source>
        <translation>%1 La tabella mostra la classe come risultava all’ultima lettura; viene riletta ogni pochi secondi.</translation>
    </message>
    <message>
        <source>%1 It is tried again every few seconds.</source>
        <translation>%1 Si riprova ogni pochi secondi.</translation>
    </message>
    <message>
        <source>The answers cannot be read from the class server: %1</source>
        <translation>Non è possibile leggere le risposte dal server di classe: %1</translation>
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
        <translation>Esercitati a risolvere passo per passo equazioni letterali: scegli il passo successivo corretto
tra un massimo di quattro candidati e leggi perché uno sbagliato è sbagliato.

I punteggi sono conservati in score.json nella cartella da cui viene avviato pelomar;
avvialo da una cartella diversa per ogni studente.

Sono accettate anche le opzioni di Qt come -platform, -reverse e -style.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>Prova &apos;%1 --help&apos; per vedere le opzioni.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source>takes no arguments, but was given %1</source>
        <translation>non accetta argomenti, ma ha ricevuto %1</translation>
    </message>
    <message>
        <source>needs a graphical display for its window, but none was found (is DISPLAY set?)</source>
        <translation>ha bisogno di uno schermo grafico per la sua finestra, ma non ne ha trovato nessuno (DISPLAY è impostata?)</translation>
    </message>
    <message>
        <source>Opens the class overview of the class on the class server that FILE describes (host, database, class, the teacher&apos;s user name and password file).</source>
        <translation>Apre la panoramica della classe sul server di classe descritto da FILE (indirizzo, database, classe, nome utente e file della password dell’insegnante).</translation>
    </message>
    <message>
        <source>--class-server takes one file and nothing besides it</source>
        <translation>--class-server accetta un solo file e nient’altro</translation>
    </message>
    <message>
        <source>Sends the answers to the class server that FILE describes (without it, pelomar-server.conf in the folder pelomar is started from, when there is one).</source>
        <translation>Invia le risposte al server della classe descritto da FILE (senza questa opzione, a quello di pelomar-server.conf nella cartella da cui si avvia pelomar, se c’è).</translation>
    </message>
</context>
<context>
    <name>EquationInfo</name>
    <message>
        <source>&lt;p&gt;The above equation is to be solved for the variable </source>
        <translation>&lt;p&gt;Nell&apos;equazione qui sopra bisogna isolare l&apos;incognita </translation>
    </message>
    <message>
        <source>Choose the (only) correct answer for the given equation from the available buttons.&lt;/p&gt;</source>
        <translation>Scegli tra i pulsanti la (sola) risposta corretta per questa equazione.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;An addition can be solved by &lt;b&gt;subtracting&lt;/b&gt; the term in question from both sides of the equals sign. The term then disappears from the original side. So it has to be subtracted from the &apos;target&apos; side, not added to it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un&apos;addizione si risolve &lt;b&gt;sottraendo&lt;/b&gt; l&apos;addendo in questione da entrambi i membri dell&apos;equazione. L&apos;addendo scompare così dal membro di partenza. Perciò va sottratto dal membro di «arrivo», non aggiunto.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A multiplication can be solved by &lt;b&gt;dividing&lt;/b&gt; both sides of the equals sign by the factor in question. The factor then disappears from the original side. So the &apos;target&apos; side has to be divided by it, not multiplied by it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Una moltiplicazione si risolve &lt;b&gt;dividendo&lt;/b&gt; entrambi i membri dell&apos;equazione per il fattore in questione. Il fattore scompare così dal membro di partenza. Perciò il membro di «arrivo» va diviso per esso, non moltiplicato.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A subtraction can be solved by &lt;b&gt;adding&lt;/b&gt; the term in question to both sides of the equals sign. The term then disappears from the original side. So it has to be added to the &apos;target&apos; side, not subtracted from it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Una sottrazione si risolve &lt;b&gt;aggiungendo&lt;/b&gt; il termine in questione a entrambi i membri dell&apos;equazione. Il termine scompare così dal membro di partenza. Perciò va aggiunto al membro di «arrivo», non sottratto.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A division can be solved by &lt;b&gt;multiplying&lt;/b&gt; both sides of the equals sign by the divisor (the lower part of the fraction). The divisor then disappears from the original side. So the &apos;target&apos; side has to be multiplied by it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Una divisione si risolve &lt;b&gt;moltiplicando&lt;/b&gt; entrambi i membri dell&apos;equazione per il divisore (il denominatore della frazione). Il divisore scompare così dal membro di partenza. Perciò il membro di «arrivo» va moltiplicato per esso.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square&lt;/b&gt;, the other side of the equation has been &lt;b&gt;squared&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nel risolvere un &lt;b&gt;quadrato&lt;/b&gt;, l&apos;altro membro dell&apos;equazione è stato &lt;b&gt;elevato al quadrato&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A square can be solved by taking the &lt;b&gt;square root&lt;/b&gt; of both sides of the equals sign. The square then disappears from the original side, and the &apos;target&apos; side ends up under a square root.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un quadrato si risolve estraendo la &lt;b&gt;radice quadrata&lt;/b&gt; di entrambi i membri dell&apos;equazione. Il quadrato scompare così dal membro di partenza, e il membro di «arrivo» finisce sotto una radice quadrata.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square root&lt;/b&gt;, we have taken the square root of the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nel risolvere una &lt;b&gt;radice quadrata&lt;/b&gt;, abbiamo estratto la radice quadrata dell&apos;altro membro dell&apos;equazione.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A square root can be solved by &lt;b&gt;squaring&lt;/b&gt; both sides of the equals sign. The square root then disappears from the original side, and the &apos;target&apos; side is squared.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Una radice quadrata si risolve &lt;b&gt;elevando al quadrato&lt;/b&gt; entrambi i membri dell&apos;equazione. La radice quadrata scompare così dal membro di partenza, e il membro di «arrivo» viene elevato al quadrato.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to avoid mistakes like this one, you should prefer moving the subtrahend to the other side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Per evitare errori come questo, conviene portare il sottraendo nell&apos;altro membro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to avoid mistakes like this one, you should prefer moving the divisor to the other side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Per evitare errori come questo, conviene portare il divisore nell&apos;altro membro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The inverse operation of addition is subtraction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;operazione inversa dell&apos;addizione è la sottrazione.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The inverse operation of multiplication is division.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;operazione inversa della moltiplicazione è la divisione.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The inverse operation of subtraction is addition.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;operazione inversa della sottrazione è l&apos;addizione.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The inverse operation of division is multiplication.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;operazione inversa della divisione è la moltiplicazione.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the addition first, because the product binds more strongly and has to be seen as one summand of the (&apos;outer&apos;) sum.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Bisogna risolvere prima l&apos;addizione, perché il prodotto ha la precedenza e va considerato come un solo addendo della somma («esterna»).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the subtraction first, because the product binds more strongly and has to be seen as one part of the (&apos;outer&apos;) subtraction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Bisogna risolvere prima la sottrazione, perché il prodotto ha la precedenza e va considerato come un solo termine della sottrazione («esterna»).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the addition first, because the division binds more strongly and has to be seen as one summand of the (&apos;outer&apos;) sum.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Bisogna risolvere prima l&apos;addizione, perché la divisione ha la precedenza e va considerata come un solo addendo della somma («esterna»).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the subtraction first, because the division binds more strongly and has to be seen as one part of the (&apos;outer&apos;) subtraction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Bisogna risolvere prima la sottrazione, perché la divisione ha la precedenza e va considerata come un solo termine della sottrazione («esterna»).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the multiplication first, because it contains the addition as one factor (in brackets).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Bisogna risolvere prima la moltiplicazione, perché contiene l&apos;addizione come uno dei suoi fattori (tra parentesi).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the division first, because it contains the addition as just one part (above or below the fraction bar).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Bisogna risolvere prima la divisione, perché contiene l&apos;addizione solo come una delle sue parti (sopra o sotto la linea di frazione).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the multiplication first, because it contains the subtraction as one factor (in brackets).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Bisogna risolvere prima la moltiplicazione, perché contiene la sottrazione come uno dei suoi fattori (tra parentesi).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the division first, because it contains the subtraction as just one part (above or below the fraction bar).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Bisogna risolvere prima la divisione, perché contiene la sottrazione solo come una delle sue parti (sopra o sotto la linea di frazione).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we have to apply the inverse operation to move a term to the other side.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Regola: per portare un termine nell&apos;altro membro, bisogna applicare l&apos;operazione inversa.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we have to apply the inverse operation to move a term to the other side. But we must not forget that the remaining part may keep a minus sign, so it is safer to do as suggested above.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Regola: per portare un termine nell&apos;altro membro, bisogna applicare l&apos;operazione inversa. Ma non dobbiamo dimenticare che la parte rimasta può conservare un segno meno; perciò è più sicuro fare come suggerito sopra.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we want to get our variable out of a divisor whenever we can.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Regola: quando possibile, portiamo la nostra incognita fuori dal denominatore.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we have to apply the (correct!) inverse operation to move a term to the other side.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Regola: per portare un termine nell&apos;altro membro, bisogna applicare l&apos;operazione inversa (quella giusta!).&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, multiplication and division take precedence over addition and subtraction.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Regola: la moltiplicazione e la divisione hanno la precedenza sull&apos;addizione e sulla sottrazione.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we have to obey the order of operations and solve the outermost one first.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Regola: bisogna rispettare l&apos;ordine delle operazioni e risolvere prima la più esterna.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;No current solve strategy could be found.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Non è stata trovata nessuna strategia di risoluzione per questo passaggio.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt; %1 &lt;/b&gt;&lt;/font&gt; we are looking for is part of an addition here. We want to move the summand without our variable to the other side of the equals sign.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;incognita &lt;font color=&quot;red&quot;&gt;&lt;b&gt; %1 &lt;/b&gt;&lt;/font&gt; che cerchiamo fa parte qui di un&apos;addizione. Vogliamo portare l&apos;addendo che non contiene la nostra incognita nell&apos;altro membro dell&apos;equazione.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we are looking for is part of a subtraction here. We want to move the subtrahend (the right part of the subtraction) to the other side of the equals sign, whether it contains the variable or not.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;incognita &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; che cerchiamo fa parte qui di una sottrazione. Vogliamo portare il sottraendo (la parte destra della sottrazione) nell&apos;altro membro dell&apos;equazione, che contenga l&apos;incognita o no.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we are looking for is part of a multiplication here. We want to move the factor without our variable to the other side of the equals sign.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;incognita &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; che cerchiamo fa parte qui di una moltiplicazione. Vogliamo portare il fattore che non contiene la nostra incognita nell&apos;altro membro dell&apos;equazione.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we are looking for is part of a division here. We want to move the divisor (the lower part of the fraction) to the other side of the equals sign, whether it contains the variable or not.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;incognita &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; che cerchiamo fa parte qui di una divisione. Vogliamo portare il divisore (la parte inferiore della frazione) nell&apos;altro membro dell&apos;equazione, che contenga l&apos;incognita o no.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we are looking for (or at least the term it is in) is squared. We want to take the square root of both sides of the equation. That removes the square on the variable&apos;s side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;incognita &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; che cerchiamo (o almeno il termine che la contiene) è elevata al quadrato. Vogliamo estrarre la radice quadrata di entrambi i membri dell&apos;equazione. Così scompare il quadrato nel membro dell&apos;incognita.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we are looking for (or at least the term it is in) is inside a square root. We want to square both sides of the equation. That removes the square root on the variable&apos;s side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;incognita &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; che cerchiamo (o almeno il termine che la contiene) si trova sotto una radice quadrata. Vogliamo elevare al quadrato entrambi i membri dell&apos;equazione. Così scompare la radice quadrata nel membro dell&apos;incognita.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;All letters stand for positive numbers, and the squared term is built from them without any minus sign, so it is positive as well. That is why the square root of its square gives back exactly this term.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tutte le lettere rappresentano numeri positivi, e il termine elevato al quadrato è formato da esse senza alcun segno meno, quindi è anch&apos;esso positivo. Per questo la radice quadrata del suo quadrato restituisce esattamente questo termine.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A division cannot be turned round: 6/3 is not the same as 3/6. To undo the multiplication, the whole other side is divided by the factor, so the other side goes above the fraction bar and the factor below it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Una divisione non si può capovolgere: 6/3 non è uguale a 3/6. Per risolvere la moltiplicazione si divide tutto l&apos;altro membro per il fattore: l&apos;altro membro va sopra la linea di frazione e il fattore sotto.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The other side has to be divided as a whole: every part of it is divided by the factor, so the whole other side goes above the fraction bar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;altro membro va diviso per intero: ogni sua parte è divisa per il fattore, quindi tutto l&apos;altro membro va sopra la linea di frazione.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The other side has to be multiplied as a whole: every part of it is multiplied by the divisor, so the whole other side goes in brackets.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;altro membro va moltiplicato per intero: ogni sua parte è moltiplicata per il divisore, quindi tutto l&apos;altro membro va tra parentesi.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;An addition is solved by &lt;b&gt;subtracting&lt;/b&gt; the term in question from both sides. So the other side comes first, and the moved term is subtracted from it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un&apos;addizione si risolve &lt;b&gt;sottraendo&lt;/b&gt; il termine in questione da entrambi i membri. Quindi l&apos;altro membro viene prima, e da esso si sottrae il termine spostato.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A square is a term multiplied by itself, not by 2. It is undone by taking the &lt;b&gt;square root&lt;/b&gt; of both sides.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un quadrato è un termine moltiplicato per sé stesso, non per 2. Si risolve estraendo la &lt;b&gt;radice quadrata&lt;/b&gt; di entrambi i membri.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square root&lt;/b&gt;, the other side of the equation has been &lt;b&gt;doubled&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nel risolvere una &lt;b&gt;radice quadrata&lt;/b&gt;, l&apos;altro membro dell&apos;equazione è stato &lt;b&gt;raddoppiato&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A square root is undone by &lt;b&gt;squaring&lt;/b&gt; both sides, that is, by multiplying each side by itself, not by 2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Una radice quadrata si risolve &lt;b&gt;elevando al quadrato&lt;/b&gt; entrambi i membri, cioè moltiplicando ogni membro per sé stesso, non per 2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The square root of a sum is not the sum of the square roots: √(9 + 16) is 5, but √9 + √16 is 7. The root goes over the whole other side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La radice quadrata di una somma non è la somma delle radici quadrate: √(9 + 16) fa 5, ma √9 + √16 fa 7. La radice va su tutto l&apos;altro membro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square root&lt;/b&gt;, each part of the other side has been squared instead of the whole side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nel risolvere una &lt;b&gt;radice quadrata&lt;/b&gt;, ogni parte dell&apos;altro membro è stata elevata al quadrato invece del membro intero.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The square of a sum is not the sum of the squares: (2 + 3)² is 25, but 2² + 3² is 13. The whole other side is squared, in brackets.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Il quadrato di una somma non è la somma dei quadrati: (2 + 3)² fa 25, ma 2² + 3² fa 13. Si eleva al quadrato tutto l&apos;altro membro, tra parentesi.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The square root has to be taken of both sides as a whole, so it goes over the whole other side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La radice quadrata va estratta da entrambi i membri per intero, quindi va su tutto l&apos;altro membro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square root&lt;/b&gt;, only one part of the other side has been squared.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nel risolvere una &lt;b&gt;radice quadrata&lt;/b&gt;, solo una parte dell&apos;altro membro è stata elevata al quadrato.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Both sides have to be squared as a whole, so the whole other side is squared, in brackets.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Entrambi i membri vanno elevati al quadrato per intero, quindi si eleva al quadrato tutto l&apos;altro membro, tra parentesi.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, the order of the two terms of a division or a subtraction matters: swapping them changes the result.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Regola: in una divisione o in una sottrazione conta l&apos;ordine dei due termini; scambiarli cambia il risultato.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, whatever we do to one side of the equation, we have to do to the whole other side.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Regola: ciò che facciamo a un membro dell&apos;equazione dobbiamo farlo a tutto l&apos;altro membro.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, a square root or a square applies to the whole side: the root of a sum is not the sum of the roots, and the square of a sum is not the sum of the squares.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Regola: una radice quadrata o un quadrato si applica a tutto il membro; la radice di una somma non è la somma delle radici, e il quadrato di una somma non è la somma dei quadrati.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving an &lt;b&gt;addition&lt;/b&gt;, the term %2 without our variable %1 has been &lt;b&gt;added&lt;/b&gt; to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nel risolvere un&apos;&lt;b&gt;addizione&lt;/b&gt;, l&apos;addendo %2 che non contiene la nostra incognita %1 è stato &lt;b&gt;aggiunto&lt;/b&gt; all&apos;altro membro dell&apos;equazione.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;multiplication&lt;/b&gt;, the other side of the equation has been &lt;b&gt;multiplied&lt;/b&gt; by the factor %2 without our variable %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nel risolvere una &lt;b&gt;moltiplicazione&lt;/b&gt;, l&apos;altro membro dell&apos;equazione è stato &lt;b&gt;moltiplicato&lt;/b&gt; per il fattore %2 che non contiene la nostra incognita %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;subtraction&lt;/b&gt;, the relevant term (the subtrahend %2, the right part of the subtraction) has been &lt;b&gt;subtracted&lt;/b&gt; from the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nel risolvere una &lt;b&gt;sottrazione&lt;/b&gt;, il termine in questione (il sottraendo %2, la parte destra della sottrazione) è stato &lt;b&gt;sottratto&lt;/b&gt; dall&apos;altro membro dell&apos;equazione.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;division&lt;/b&gt;, the other side of the equation has been &lt;b&gt;divided&lt;/b&gt; by the relevant term (the divisor %2).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nel risolvere una &lt;b&gt;divisione&lt;/b&gt;, l&apos;altro membro dell&apos;equazione è stato &lt;b&gt;diviso&lt;/b&gt; per il termine in questione (il divisore %2).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;subtraction&lt;/b&gt;, we have moved the minuend %2 (the left part of the subtraction) to the other side of the equation. Our variable %1 is in the subtrahend, so that&apos;s OK. But we have ignored the fact that the remaining term was subtracted, not added, so the remaining subtrahend has lost its minus sign.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Per risolvere questa &lt;b&gt;sottrazione&lt;/b&gt;, abbiamo portato il minuendo %2 (la parte sinistra della sottrazione) nell&apos;altro membro dell&apos;equazione. La nostra incognita %1 si trova nel sottraendo, e fin qui va bene. Ma non abbiamo tenuto conto che il termine rimasto veniva sottratto, non aggiunto: così il sottraendo rimasto ha perso il suo segno meno.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;division&lt;/b&gt;, we have moved the numerator %2 (the upper part of the fraction) to the other side of the equation. Our variable %1 is in the divisor (the lower part), so that seems to make sense. But we have ignored the fact that the remaining term is still a divisor, with the numerator now being &apos;1&apos;. The remaining term still has to be written below a fraction bar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Per risolvere questa &lt;b&gt;divisione&lt;/b&gt;, abbiamo portato il numeratore %2 (la parte superiore della frazione) nell&apos;altro membro dell&apos;equazione. La nostra incognita %1 si trova nel divisore (la parte inferiore), quindi sembra sensato. Ma non abbiamo tenuto conto che il termine rimasto è ancora un divisore, con numeratore ora uguale a 1. Il termine rimasto va quindi scritto ancora sotto una linea di frazione.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;addition&lt;/b&gt;, we have moved the summand %2 that does not contain our variable %1 to the other side of the equation. But instead of being subtracted there, it appears as a divisor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Per risolvere questa &lt;b&gt;addizione&lt;/b&gt;, abbiamo portato l&apos;addendo %2 che non contiene la nostra incognita %1 nell&apos;altro membro dell&apos;equazione. Ma invece di esservi sottratto, vi compare come divisore.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;multiplication&lt;/b&gt;, we have moved the factor %2 that does not contain our variable %1 to the other side of the equation. But instead of dividing that side by it, we have subtracted it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Per risolvere questa &lt;b&gt;moltiplicazione&lt;/b&gt;, abbiamo portato il fattore %2 che non contiene la nostra incognita %1 nell&apos;altro membro dell&apos;equazione. Ma invece di dividere quel membro per esso, lo abbiamo sottratto.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;subtraction&lt;/b&gt;, we have moved the subtrahend %2 (the right part of the subtraction) to the other side of the equation. But instead of adding it there, we have multiplied that side by it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Per risolvere questa &lt;b&gt;sottrazione&lt;/b&gt;, abbiamo portato il sottraendo %2 (la parte destra della sottrazione) nell&apos;altro membro dell&apos;equazione. Ma invece di aggiungerlo, abbiamo moltiplicato quel membro per esso.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;division&lt;/b&gt;, we have moved the divisor %2 (the lower part of the fraction) to the other side of the equation. But instead of multiplying by it, we have added it there.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Per risolvere questa &lt;b&gt;divisione&lt;/b&gt;, abbiamo portato il divisore %2 (la parte inferiore della frazione) nell&apos;altro membro dell&apos;equazione. Ma invece di moltiplicare per esso, lo abbiamo aggiunto.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;addition&lt;/b&gt; that contains a multiplication, we have moved one factor %2 of the multiplication to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Per risolvere questa &lt;b&gt;addizione&lt;/b&gt;, che contiene una moltiplicazione, abbiamo portato un fattore %2 della moltiplicazione nell&apos;altro membro dell&apos;equazione.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;subtraction&lt;/b&gt; that contains a multiplication, we have moved one factor %2 of the multiplication to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Per risolvere questa &lt;b&gt;sottrazione&lt;/b&gt;, che contiene una moltiplicazione, abbiamo portato un fattore %2 della moltiplicazione nell&apos;altro membro dell&apos;equazione.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;addition&lt;/b&gt; that contains a division, we have moved the divisor %2 (the lower part of the fraction) to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Per risolvere questa &lt;b&gt;addizione&lt;/b&gt;, che contiene una divisione, abbiamo portato il divisore %2 (la parte inferiore della frazione) nell&apos;altro membro dell&apos;equazione.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;subtraction&lt;/b&gt; that contains a division, we have moved the divisor %2 (the lower part of the fraction) to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Per risolvere questa &lt;b&gt;sottrazione&lt;/b&gt;, che contiene una divisione, abbiamo portato il divisore %2 (la parte inferiore della frazione) nell&apos;altro membro dell&apos;equazione.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;multiplication&lt;/b&gt; that contains an addition, we have moved one summand %2 of the addition to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Per risolvere questa &lt;b&gt;moltiplicazione&lt;/b&gt;, che contiene un&apos;addizione, abbiamo portato un addendo %2 dell&apos;addizione nell&apos;altro membro dell&apos;equazione.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;division&lt;/b&gt; that contains an addition, we have moved one summand %2 of the addition to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Per risolvere questa &lt;b&gt;divisione&lt;/b&gt;, che contiene un&apos;addizione, abbiamo portato un addendo %2 dell&apos;addizione nell&apos;altro membro dell&apos;equazione.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;multiplication&lt;/b&gt; that contains a subtraction, we have moved the subtrahend %2 (the right part of the subtraction) to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Per risolvere questa &lt;b&gt;moltiplicazione&lt;/b&gt;, che contiene una sottrazione, abbiamo portato il sottraendo %2 (la parte destra della sottrazione) nell&apos;altro membro dell&apos;equazione.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;division&lt;/b&gt; that contains a subtraction, we have moved the subtrahend %2 (the right part of the subtraction) to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Per risolvere questa &lt;b&gt;divisione&lt;/b&gt;, che contiene una sottrazione, abbiamo portato il sottraendo %2 (la parte destra della sottrazione) nell&apos;altro membro dell&apos;equazione.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;multiplication&lt;/b&gt;, the factor %2 without our variable has been divided by the other side of the equation, instead of the other side being divided by the factor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nel risolvere una &lt;b&gt;moltiplicazione&lt;/b&gt;, il fattore %2 che non contiene la nostra incognita è stato diviso per l&apos;altro membro dell&apos;equazione, invece di dividere l&apos;altro membro per il fattore.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;multiplication&lt;/b&gt;, only one part of the other side has been divided by the factor %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nel risolvere una &lt;b&gt;moltiplicazione&lt;/b&gt;, solo una parte dell&apos;altro membro è stata divisa per il fattore %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;division&lt;/b&gt;, only one part of the other side has been multiplied by the divisor %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nel risolvere una &lt;b&gt;divisione&lt;/b&gt;, solo una parte dell&apos;altro membro è stata moltiplicata per il divisore %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving an &lt;b&gt;addition&lt;/b&gt;, the subtraction on the other side has been written the other way round: the other side has been subtracted from the moved term %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nel risolvere un&apos;&lt;b&gt;addizione&lt;/b&gt;, la sottrazione nell&apos;altro membro è stata scritta al contrario: l&apos;altro membro è stato sottratto dal termine spostato %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square&lt;/b&gt;, the exponent %2 has been treated as a factor: the other side of the equation has been &lt;b&gt;halved&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nel risolvere un &lt;b&gt;quadrato&lt;/b&gt;, l&apos;esponente %2 è stato trattato come un fattore: l&apos;altro membro dell&apos;equazione è stato &lt;b&gt;dimezzato&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square&lt;/b&gt;, the exponent %2 has been removed by taking the square root of each part of the other side instead of the whole side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nel risolvere un &lt;b&gt;quadrato&lt;/b&gt;, l&apos;esponente %2 è stato eliminato estraendo la radice quadrata di ogni parte dell&apos;altro membro invece che del membro intero.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square&lt;/b&gt;, the exponent %2 has been removed by taking the square root of only one part of the other side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nel risolvere un &lt;b&gt;quadrato&lt;/b&gt;, l&apos;esponente %2 è stato eliminato estraendo la radice quadrata solo da una parte dell&apos;altro membro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;division&lt;/b&gt;, the divisor %2 has been divided by the other side of the equation, instead of the other side being &lt;b&gt;multiplied&lt;/b&gt; by the divisor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nel risolvere una &lt;b&gt;divisione&lt;/b&gt;, il divisore %2 è stato diviso per l&apos;altro membro dell&apos;equazione, invece di &lt;b&gt;moltiplicare&lt;/b&gt; l&apos;altro membro per il divisore.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A division is undone by &lt;b&gt;multiplying&lt;/b&gt; both sides by the divisor. The divisor then disappears from the original side and multiplies the other side; it does not go above a new fraction bar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Una divisione si risolve &lt;b&gt;moltiplicando&lt;/b&gt; entrambi i membri per il divisore. Il divisore allora scompare dal membro di partenza e moltiplica l&apos;altro membro; non va sopra una nuova linea di frazione.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square root&lt;/b&gt;, the other side of the equation has been squared without brackets, so the square only belongs to its last part.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nel risolvere una &lt;b&gt;radice quadrata&lt;/b&gt;, l&apos;altro membro dell&apos;equazione è stato elevato al quadrato senza parentesi, così il quadrato riguarda solo la sua ultima parte.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Without brackets, a square belongs only to the term just before it: 2 + 3² is 11, but (2 + 3)² is 25. The whole other side goes in brackets before it is squared.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Senza parentesi un quadrato riguarda solo il termine subito prima: 2 + 3² fa 11, ma (2 + 3)² fa 25. Tutto l&apos;altro membro va tra parentesi prima di elevarlo al quadrato.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>EquationParser</name>
    <message>
        <source>Write the next line of the solution.</source>
        <translation>Scrivi la riga successiva della soluzione.</translation>
    </message>
    <message>
        <source>This sign cannot be used here.</source>
        <translation>Questo segno non si può usare qui.</translation>
    </message>
    <message>
        <source>A bracket is opened here and never closed.</source>
        <translation>Qui si apre una parentesi che non viene mai chiusa.</translation>
    </message>
    <message>
        <source>This bracket closes one that was never opened.</source>
        <translation>Questa parentesi ne chiude una mai aperta.</translation>
    </message>
    <message>
        <source>There is nothing between these brackets.</source>
        <translation>Tra queste parentesi non c&apos;è nulla.</translation>
    </message>
    <message>
        <source>The equals sign is missing.</source>
        <translation>Manca il segno di uguale.</translation>
    </message>
    <message>
        <source>There are two equals signs.</source>
        <translation>Ci sono due segni di uguale.</translation>
    </message>
    <message>
        <source>One side of the equals sign is empty.</source>
        <translation>Un lato del segno di uguale è vuoto.</translation>
    </message>
    <message>
        <source>An operator stands at the end.</source>
        <translation>C&apos;è un operatore alla fine.</translation>
    </message>
    <message>
        <source>A term is missing after this sign.</source>
        <translation>Manca un termine dopo questo segno.</translation>
    </message>
    <message>
        <source>A term is missing before this sign.</source>
        <translation>Manca un termine prima di questo segno.</translation>
    </message>
    <message>
        <source>Two signs stand side by side here.</source>
        <translation>Qui ci sono due segni di seguito.</translation>
    </message>
    <message>
        <source>A sign is missing before this number.</source>
        <translation>Manca un segno prima di questo numero.</translation>
    </message>
    <message>
        <source>This number has too many digits.</source>
        <translation>Questo numero ha troppe cifre.</translation>
    </message>
    <message>
        <source>This line is too long.</source>
        <translation>Questa riga è troppo lunga.</translation>
    </message>
</context>
<context>
    <name>HistoryDatabase</name>
    <message>
        <source>it was made by a newer version of pelomar</source>
        <translation>è stato creato da una versione più recente di pelomar</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is not installed</source>
        <translation>il driver SQLite di Qt non è installato</translation>
    </message>
    <message>
        <source>Your answer history cannot be saved: %1.</source>
        <translation>Non è possibile salvare lo storico delle tue risposte: %1.</translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>non è un database SQLite</translation>
    </message>
    <message>
        <source>it belongs to another program</source>
        <translation>appartiene a un altro programma</translation>
    </message>
    <message>
        <source>%1 does not belong to it and cannot be moved aside (%2)</source>
        <translation>%1 non gli appartiene e non si può mettere da parte (%2)</translation>
    </message>
    <message>
        <source>%1 did not belong to the answer history and is kept as %2.</source>
        <translation>%1 non apparteneva allo storico delle tue risposte ed è conservato come %2.</translation>
    </message>
    <message>
        <source>the SQLite library has no file layer for it</source>
        <translation>alla libreria SQLite manca il livello dei file necessario</translation>
    </message>
    <message>
        <source>it cannot be used (%1) and cannot be moved aside (%2)</source>
        <translation>non si può usare (%1) né mettere da parte (%2)</translation>
    </message>
    <message>
        <source>The answer history could not be used (%1): it is kept unchanged as %2, and a new history was started.</source>
        <translation>Non è stato possibile usare lo storico delle risposte (%1): è conservato senza modifiche come %2 ed è stato iniziato uno storico nuovo.</translation>
    </message>
    <message>
        <source>Your answer history cannot be saved: %1. Answers waiting to be saved: %2.</source>
        <translation>Non è possibile salvare lo storico delle tue risposte: %1. Risposte in attesa di essere salvate: %2.</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Addition</source>
        <translation>Addizione</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Sottrazione</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Moltiplicazione</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Divisione</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrato</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Radice quadrata</translation>
    </message>
    <message>
        <source>Added a term instead of subtracting it</source>
        <translation>Termine sommato invece che sottratto</translation>
    </message>
    <message>
        <source>Multiplied by a factor instead of dividing by it</source>
        <translation>Moltiplicazione per il fattore invece della divisione</translation>
    </message>
    <message>
        <source>Subtracted a term instead of adding it</source>
        <translation>Termine sottratto invece che sommato</translation>
    </message>
    <message>
        <source>Divided by the divisor instead of multiplying by it</source>
        <translation>Divisione per il divisore invece della moltiplicazione</translation>
    </message>
    <message>
        <source>Squared instead of taking the square root</source>
        <translation>Elevamento al quadrato invece della radice quadrata</translation>
    </message>
    <message>
        <source>Took the square root instead of squaring</source>
        <translation>Radice quadrata estratta invece dell&apos;elevamento al quadrato</translation>
    </message>
    <message>
        <source>Moved the minuend and lost the minus sign of the rest</source>
        <translation>Minuendo spostato e segno meno della parte rimasta perso</translation>
    </message>
    <message>
        <source>Moved the numerator and lost the fraction bar of the rest</source>
        <translation>Numeratore spostato e linea di frazione della parte rimasta persa</translation>
    </message>
    <message>
        <source>Undid an addition by dividing</source>
        <translation>Addizione risolta con una divisione</translation>
    </message>
    <message>
        <source>Undid a multiplication by subtracting</source>
        <translation>Moltiplicazione risolta con una sottrazione</translation>
    </message>
    <message>
        <source>Undid a subtraction by multiplying</source>
        <translation>Sottrazione risolta con una moltiplicazione</translation>
    </message>
    <message>
        <source>Undid a division by adding</source>
        <translation>Divisione risolta con un&apos;addizione</translation>
    </message>
    <message>
        <source>Moved a factor before solving the addition</source>
        <translation>Fattore spostato prima di risolvere l&apos;addizione</translation>
    </message>
    <message>
        <source>Moved a factor before solving the subtraction</source>
        <translation>Fattore spostato prima di risolvere la sottrazione</translation>
    </message>
    <message>
        <source>Moved a divisor before solving the addition</source>
        <translation>Divisore spostato prima di risolvere l&apos;addizione</translation>
    </message>
    <message>
        <source>Moved a divisor before solving the subtraction</source>
        <translation>Divisore spostato prima di risolvere la sottrazione</translation>
    </message>
    <message>
        <source>Moved a summand out of a product</source>
        <translation>Addendo estratto da un prodotto</translation>
    </message>
    <message>
        <source>Moved a summand out of a fraction</source>
        <translation>Addendo estratto da una frazione</translation>
    </message>
    <message>
        <source>Moved a subtrahend out of a product</source>
        <translation>Sottraendo estratto da un prodotto</translation>
    </message>
    <message>
        <source>Moved a subtrahend out of a fraction</source>
        <translation>Sottraendo estratto da una frazione</translation>
    </message>
    <message>
        <source>no file was chosen</source>
        <translation>non è stato scelto alcun file</translation>
    </message>
    <message>
        <source>the history could not be read</source>
        <translation>non è stato possibile leggere lo storico</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 è una cartella, non un file</translation>
    </message>
    <message>
        <source>%1 is a device, not a file; nothing was written</source>
        <translation>%1 è un dispositivo, non un file; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>%1 is a pipe (FIFO), not a file; nothing was written</source>
        <translation>%1 è una pipe (FIFO), non un file; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file; nothing was written</source>
        <translation>%1 è un socket, non un file; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 non è un file normale</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la cartella %1 non esiste</translation>
    </message>
    <message>
        <source>the folder %1 is on a disk that can only be read</source>
        <translation>la cartella %1 si trova su un disco di sola lettura</translation>
    </message>
    <message>
        <source>the disk of %1 is full</source>
        <translation>il disco di %1 è pieno</translation>
    </message>
    <message>
        <source>you are not allowed to write to %1</source>
        <translation>non hai il permesso di scrivere in %1</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>non è possibile scrivere %1</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A share in per cent: a space (no-break) before the sign where the language writes one</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Divided the wrong way round</source>
        <translation>Divisione fatta al contrario</translation>
    </message>
    <message>
        <source>Divided only one part of the other side</source>
        <translation>Solo una parte dell&apos;altro membro divisa</translation>
    </message>
    <message>
        <source>Multiplied only one part of the other side</source>
        <translation>Solo una parte dell&apos;altro membro moltiplicata</translation>
    </message>
    <message>
        <source>Subtracted the wrong way round</source>
        <translation>Sottrazione fatta al contrario</translation>
    </message>
    <message>
        <source>Halved instead of taking the square root</source>
        <translation>Dimezzamento invece della radice quadrata</translation>
    </message>
    <message>
        <source>Doubled instead of squaring</source>
        <translation>Raddoppio invece del quadrato</translation>
    </message>
    <message>
        <source>Took the square root of each part, not of the whole</source>
        <translation>Radice quadrata di ogni parte invece del tutto</translation>
    </message>
    <message>
        <source>Squared each part, not the whole</source>
        <translation>Quadrato di ogni parte invece del tutto</translation>
    </message>
    <message>
        <source>Took the square root of only one part</source>
        <translation>Radice quadrata di una sola parte</translation>
    </message>
    <message>
        <source>Squared only one part</source>
        <translation>Quadrato di una sola parte</translation>
    </message>
    <message>
        <source>Divided the divisor by the other side</source>
        <translation>Divisione del divisore per l&apos;altro membro</translation>
    </message>
    <message>
        <source>Squared without brackets</source>
        <translation>Quadrato senza parentesi</translation>
    </message>
</context>
<context>
    <name>PupilReader</name>
    <message>
        <source>The score file cannot be read: %1.</source>
        <translation>Non è possibile leggere il file di punteggi: %1.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>è danneggiato</translation>
    </message>
    <message>
        <source>The history cannot be read: %1.</source>
        <translation>Non è possibile leggere lo storico: %1.</translation>
    </message>
    <message>
        <source>it changed during every reading</source>
        <translation>è cambiato durante ogni lettura</translation>
    </message>
</context>
<context>
    <name>ReadOnlyHistory</name>
    <message>
        <source>it is damaged</source>
        <translation>è danneggiato</translation>
    </message>
    <message>
        <source>another program keeps it locked</source>
        <translation>un altro programma lo tiene bloccato</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is not installed</source>
        <translation>il driver SQLite di Qt non è installato</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>the folder pelomar was started from cannot be opened</source>
        <translation>la cartella da cui è stato avviato pelomar non si può aprire</translation>
    </message>
    <message>
        <source>a link to something that does not exist</source>
        <translation>un collegamento a qualcosa che non esiste</translation>
    </message>
    <message>
        <source>a link to something that is not a file</source>
        <translation>un collegamento a qualcosa che non è un file</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 non è un file</translation>
    </message>
    <message>
        <source>another pelomar window is saving</source>
        <translation>un’altra finestra di pelomar sta salvando</translation>
    </message>
    <message>
        <source>its folder no longer exists</source>
        <comment>of the score file</comment>
        <translation>la sua cartella non esiste più</translation>
    </message>
    <message>
        <source>its folder no longer exists</source>
        <comment>of the answer history</comment>
        <translation>la sua cartella non esiste più</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>il disco è di sola lettura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>la cartella è di sola lettura</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 è di sola lettura</translation>
    </message>
    <message>
        <source>the system refused to write it</source>
        <translation>il sistema ha rifiutato di scriverlo</translation>
    </message>
</context>
<context>
    <name>ScoreStore</name>
    <message>
        <source>too large to be a score file</source>
        <translation>troppo grande per essere un file di punteggi</translation>
    </message>
    <message>
        <source>it cannot be read (%1) and cannot be moved aside (%2)</source>
        <translation>non si può leggere (%1) né mettere da parte (%2)</translation>
    </message>
    <message>
        <source>Your scores cannot be saved: %1.</source>
        <translation>Non è possibile salvare i tuoi punteggi: %1.</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>è danneggiato</translation>
    </message>
    <message>
        <source>it is not a score file</source>
        <translation>non è un file di punteggi</translation>
    </message>
    <message>
        <source>score.json could not be read (%1): it is kept as %2, and a new one was started.</source>
        <translation>Non è stato possibile leggere score.json (%1): è conservato come %2 ed è stato iniziato un file nuovo.</translation>
    </message>
    <message>
        <source>score.json was damaged: the original is kept as %1, and every counter in it was recovered.</source>
        <translation>score.json era danneggiato: l’originale è conservato come %1 e tutti i suoi contatori sono stati recuperati.</translation>
    </message>
    <message>
        <source>score.json was damaged: the original is kept as %1, and these counters started at 0: %2.</source>
        <translation>score.json era danneggiato: l’originale è conservato come %1 e questi contatori ripartono da 0: %2.</translation>
    </message>
    <message>
        <source>Your scores are saved, but other pelomar windows in this folder may overwrite them: %1 is not a file.</source>
        <translation>I tuoi punteggi vengono salvati, ma altre finestre di pelomar in questa cartella possono sovrascriverli: %1 non è un file.</translation>
    </message>
</context>
<context>
    <name>SendThread</name>
    <message>
        <source>The connection to the class server was lost.</source>
        <translation>La connessione al server della classe si è interrotta.</translation>
    </message>
    <message>
        <source>The class server refused the answers: %1</source>
        <translation>Il server della classe ha rifiutato le risposte: %1</translation>
    </message>
</context>
<context>
    <name>ServerConfig</name>
    <message>
        <source>The class server&apos;s configuration %1 cannot be used: %2.</source>
        <translation>Non è possibile usare la configurazione del server di classe %1: %2.</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>non può essere letta</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>it is not a configuration file</source>
        <translation>non è un file di configurazione</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; of the group [server] is missing</source>
        <translation>manca la chiave «%1» del gruppo [server]</translation>
    </message>
    <message>
        <source>the port is not a number from 1 to 65535</source>
        <translation>la porta non è un numero da 1 a 65535</translation>
    </message>
    <message>
        <source>a server over the network needs an encrypted connection: sslmode must be require, verify-ca or verify-full</source>
        <translation>un server in rete richiede una connessione cifrata: sslmode deve essere require, verify-ca o verify-full</translation>
    </message>
    <message>
        <source>sslmode must be require, verify-ca or verify-full</source>
        <translation>sslmode deve essere require, verify-ca o verify-full</translation>
    </message>
    <message>
        <source>the name of the certificate file may not contain &quot;;&quot;</source>
        <translation>il nome del file del certificato non può contenere «;»</translation>
    </message>
</context>
<context>
    <name>ServerConnection</name>
    <message>
        <source>The password file %1 cannot be used: %2.</source>
        <translation>Non è possibile usare il file della password %1: %2.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>other users may read it; make it readable by you only (chmod 600)</source>
        <translation>altri utenti possono leggerlo; rendilo leggibile solo a te (chmod 600)</translation>
    </message>
    <message>
        <source>it is too large for a password file</source>
        <translation>è troppo grande per un file della password</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>è vuoto</translation>
    </message>
    <message>
        <source>The class server %1 refused the password of %2.</source>
        <translation>Il server di classe %1 ha rifiutato la password di %2.</translation>
    </message>
    <message>
        <source>The class server %1 offers no encrypted connection (TLS), which is required.</source>
        <translation>Il server di classe %1 non offre una connessione cifrata (TLS), che è obbligatoria.</translation>
    </message>
    <message>
        <source>The class server %1 was not trusted: its certificate was refused.</source>
        <translation>Il server di classe %1 non è stato ritenuto affidabile: il suo certificato è stato rifiutato.</translation>
    </message>
    <message>
        <source>The class server %1 has no database %2.</source>
        <translation>Il server di classe %1 non ha nessun database %2.</translation>
    </message>
    <message>
        <source>The class server %1 does not let %2 in from this computer.</source>
        <translation>Il server di classe %1 non fa entrare %2 da questo computer.</translation>
    </message>
    <message>
        <source>The class server %1 cannot be reached.</source>
        <translation>Il server di classe %1 non è raggiungibile.</translation>
    </message>
    <message>
        <source>The class server %1 reported a problem: %2</source>
        <translation>Il server di classe %1 segnala un problema: %2</translation>
    </message>
    <message>
        <source>Qt&apos;s PostgreSQL driver is not installed (the package libqt5sql5-psql).</source>
        <translation>Il driver PostgreSQL di Qt non è installato (il pacchetto libqt5sql5-psql).</translation>
    </message>
</context>
<context>
    <name>SolveStrategy</name>
    <message>
        <source>Subtract %1 from both sides.</source>
        <translation>Sottrai %1 da entrambi i membri.</translation>
    </message>
    <message>
        <source>Add %1 to both sides.</source>
        <translation>Aggiungi %1 a entrambi i membri.</translation>
    </message>
    <message>
        <source>Divide both sides by %1.</source>
        <translation>Dividi entrambi i membri per %1.</translation>
    </message>
    <message>
        <source>Multiply both sides by %1.</source>
        <translation>Moltiplica entrambi i membri per %1.</translation>
    </message>
    <message>
        <source>Take the square root of both sides.</source>
        <translation>Estrai la radice quadrata di entrambi i membri.</translation>
    </message>
    <message>
        <source>Square both sides.</source>
        <translation>Eleva al quadrato entrambi i membri.</translation>
    </message>
</context>
<context>
    <name>WrittenAnswer</name>
    <message>
        <source>For %1 the line before gives %2 = %3, yours gives %2 = %4.</source>
        <translation>Per %1 la riga precedente dà %2 = %3, la tua dà %2 = %4.</translation>
    </message>
    <message>
        <source>For %1 the line before gives %2 = %3, and with %2 = %3 your line is not true.</source>
        <translation>Per %1 la riga precedente dà %2 = %3, e con %2 = %3 la tua riga non è vera.</translation>
    </message>
    <message>
        <source>Correct! pelomar goes on from its own line, which says the same as yours.</source>
        <translation>Giusto! pelomar prosegue con la sua riga, che dice lo stesso della tua.</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Giusto!</translation>
    </message>
    <message>
        <source>That is true, but it does not bring %1 closer to standing alone.</source>
        <translation>È vero, ma non ti avvicina a isolare %1.</translation>
    </message>
    <message>
        <source>Wrong. The mistake: %1.</source>
        <translation>Sbagliato. L&apos;errore: %1.</translation>
    </message>
    <message>
        <source>Wrong: %1 no longer appears in your line.</source>
        <translation>Sbagliato: %1 non compare più nella tua riga.</translation>
    </message>
    <message>
        <source>Wrong: your line does not give the same value of %1.</source>
        <translation>Sbagliato: la tua riga non dà lo stesso valore di %1.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Answer %1</source>
        <translation>Risposta %1</translation>
    </message>
    <message>
        <source>Marked correct</source>
        <translation>Segnata come giusta</translation>
    </message>
    <message>
        <source>Marked wrong; choose it again for the explanation</source>
        <translation>Segnata come sbagliata; sceglila di nuovo per vedere la spiegazione</translation>
    </message>
    <message>
        <source>pelomar</source>
        <translation>pelomar</translation>
    </message>
    <message>
        <source>What shall I do?</source>
        <translation>Che cosa devo fare?</translation>
    </message>
    <message>
        <source>Explanation of the mistake</source>
        <translation>Spiegazione dell&apos;errore</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>About pelomar</source>
        <translation>Informazioni su pelomar</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Informazioni su Qt</translation>
    </message>
    <message>
        <source>This program uses Qt version </source>
        <translation>Questo programma usa Qt nella versione </translation>
    </message>
    <message>
        <source>Qt is a C++ toolkit for cross-platform application development.</source>
        <translation>Qt è un toolkit C++ per lo sviluppo di applicazioni multipiattaforma.</translation>
    </message>
    <message>
        <source>Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.</source>
        <translation>Qt permette di usare lo stesso codice sorgente su tutti i principali sistemi operativi desktop. È disponibile anche per Linux embedded e per altri sistemi operativi embedded e mobili.</translation>
    </message>
    <message>
        <source>Qt is available under three different licensing options designed to accommodate the needs of our various users.</source>
        <translation>Qt è disponibile con tre diverse opzioni di licenza, pensate per le esigenze dei suoi diversi utenti.</translation>
    </message>
    <message>
        <source>Qt licensed under our commercial licence agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of the GNU LGPL version 3 or GNU LGPL version 2.1.</source>
        <translation>Qt con licenza commerciale è adatto allo sviluppo di software proprietario o commerciale quando non si vuole condividere il codice sorgente con terzi o non si possono rispettare per altri motivi i termini della GNU LGPL versione 3 o della GNU LGPL versione 2.1.</translation>
    </message>
    <message>
        <source>Qt licensed under the GNU LGPL version 3 is appropriate for the development of Qt applications provided you can comply with the terms and conditions of the GNU LGPL version 3.</source>
        <translation>Qt con la GNU LGPL versione 3 è adatto allo sviluppo di applicazioni Qt, a condizione di poter rispettare i termini e le condizioni della GNU LGPL versione 3.</translation>
    </message>
    <message>
        <source>Qt licensed under the GNU LGPL version 2.1 is appropriate for the development of Qt applications provided you can comply with the terms and conditions of the GNU LGPL version 2.1.</source>
        <translation>Qt con la GNU LGPL versione 2.1 è adatto allo sviluppo di applicazioni Qt, a condizione di poter rispettare i termini e le condizioni della GNU LGPL versione 2.1.</translation>
    </message>
    <message>
        <source>Please see &lt;a href=&quot;https://www.qt.io/licensing/&quot;&gt;qt.io/licensing&lt;/a&gt; for an overview of Qt licensing.</source>
        <translation>Una panoramica delle licenze di Qt si trova su &lt;a href=&quot;https://www.qt.io/licensing/&quot;&gt;qt.io/licensing&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Copyright (C) The Qt Company Ltd and other contributors.</source>
        <translation>Copyright (C) The Qt Company Ltd e altri collaboratori.</translation>
    </message>
    <message>
        <source>Qt and the Qt logo are trademarks of The Qt Company Ltd.</source>
        <translation>Qt e il logo Qt sono marchi di The Qt Company Ltd.</translation>
    </message>
    <message>
        <source>Qt is The Qt Company Ltd product developed as an open source project. See &lt;a href=&quot;https://www.qt.io/&quot;&gt;qt.io&lt;/a&gt; for more information.</source>
        <translation>Qt è un prodotto di The Qt Company Ltd sviluppato come progetto open source. Maggiori informazioni su &lt;a href=&quot;https://www.qt.io/&quot;&gt;qt.io&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>About the Font</source>
        <translation>Informazioni sul carattere</translation>
    </message>
    <message>
        <source>This program uses the font &apos;Caroni&apos;</source>
        <translation>Questo programma usa il carattere «Caroni»</translation>
    </message>
    <message>
        <source>.</source>
        <comment>first occurence, possible placeholder</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>It is licensed under the SIL Open Font License, Version 1.1.</source>
        <translation>È distribuito con la licenza SIL Open Font License, versione 1.1.</translation>
    </message>
    <message>
        <source>.</source>
        <comment>second occurence, possible placeholder</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Azzera i punteggi</translation>
    </message>
    <message>
        <source>Do you really want to reset all scores? Your answer history and the Progress page stay as they are.</source>
        <translation>Vuoi davvero azzerare tutti i punteggi? Lo storico delle tue risposte e la pagina Progressi restano come sono.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>new</source>
        <translation>altra</translation>
    </message>
    <message>
        <source>Steps tried:</source>
        <translation>Tentativi:</translation>
    </message>
    <message>
        <source>Steps correct:</source>
        <translation>Corretti:</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficoltà</translation>
    </message>
    <message>
        <source>pelomar is free software: you may share and change it under the GNU General Public License, version 3 or any later version.</source>
        <translation>pelomar è software libero: puoi ridistribuirlo e modificarlo secondo i termini della GNU General Public License, versione 3 o qualsiasi versione successiva.</translation>
    </message>
    <message>
        <source>This program was written to help learners of mathematics and science practise the basics of solving equations.</source>
        <translation>Questo programma è stato scritto per aiutare gli studenti di matematica e scienze a esercitarsi sulle basi della risoluzione delle equazioni.</translation>
    </message>
    <message>
        <source>Caroni is made from Andika, a free font available from</source>
        <translation>Caroni è ricavato da Andika, un carattere libero che si può scaricare da</translation>
    </message>
    <message>
        <source>Licence information can be found at</source>
        <translation>Le informazioni sulla licenza si trovano su</translation>
    </message>
    <message>
        <source>or at</source>
        <translation>o su</translation>
    </message>
    <message>
        <source>For this program the font was renamed &apos;Caroni&apos; and given a centred dot as its multiplication sign; nothing else was changed.</source>
        <translation>Per questo programma il carattere è stato rinominato «Caroni» e ha ricevuto un punto centrato come segno di moltiplicazione; nient&apos;altro è stato cambiato.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Esperto</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progressi</translation>
    </message>
    <message>
        <source>%1 of %2 right at the first try</source>
        <translation>%1 su %2 corretti al primo tentativo</translation>
    </message>
    <message>
        <source>No steps yet</source>
        <translation>Ancora nessun passaggio</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>acquisito</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Spiega</translation>
    </message>
    <message>
        <source>Explain: %1</source>
        <translation>Spiega: %1</translation>
    </message>
    <message>
        <source>Right at the first try, per day</source>
        <translation>Corretti al primo tentativo, per giorno</translation>
    </message>
    <message>
        <source>Nothing to show yet. Answer a few steps, and this page shows how you are getting on: day by day, for each operation, and the mistakes to look out for.</source>
        <translation>Non c&apos;è ancora nulla da mostrare. Rispondi a qualche passaggio e questa pagina ti mostrerà come stai andando: giorno per giorno, per ogni operazione, e gli errori a cui fare attenzione.</translation>
    </message>
    <message>
        <source>Each operation, over its last 20 steps</source>
        <translation>Ogni operazione, negli ultimi 20 passaggi</translation>
    </message>
    <message>
        <source>Most frequent mistakes in the last 30 days</source>
        <translation>Errori più frequenti negli ultimi 30 giorni</translation>
    </message>
    <message>
        <source>No mistakes in the last 30 days.</source>
        <translation>Nessun errore negli ultimi 30 giorni.</translation>
    </message>
    <message>
        <source>Altogether</source>
        <translation>In totale</translation>
    </message>
    <message>
        <source>Answers given</source>
        <translation>Risposte date</translation>
    </message>
    <message>
        <source>Steps answered</source>
        <translation>Passaggi affrontati</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Corretti al primo tentativo</translation>
    </message>
    <message>
        <source>Right after opening the hint</source>
        <translation>Corretti dopo aver aperto l&apos;aiuto</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Esercizio</translation>
    </message>
    <message>
        <source>Practise weak spots</source>
        <translation>Esercitare i punti deboli</translation>
    </message>
    <message>
        <source>New tasks then work on the operations you have mastered least, and the wrong answers offered are more often the mistakes you made lately.</source>
        <translation>I nuovi esercizi si concentrano allora sulle operazioni che padroneggi meno, e tra le risposte sbagliate compaiono più spesso gli errori che hai fatto di recente.</translation>
    </message>
    <message>
        <source>For your teacher</source>
        <translation>Per il tuo insegnante</translation>
    </message>
    <message>
        <source>Every answer, as a table that a spreadsheet opens (CSV).</source>
        <translation>Tutte le risposte, in una tabella che si apre con un foglio di calcolo (CSV).</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Esporta…</translation>
    </message>
    <message>
        <source>Export the history as a CSV file</source>
        <translation>Esporta lo storico come file CSV</translation>
    </message>
    <message>
        <source>Export the history</source>
        <translation>Esporta lo storico</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>The history has been saved in %1.</source>
        <translation>Lo storico è stato salvato in %1.</translation>
    </message>
    <message>
        <source>The history could not be saved: %1.</source>
        <translation>Non è stato possibile salvare lo storico: %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Replace the file?</source>
        <translation>Sostituire il file?</translation>
    </message>
    <message>
        <source>Make the file?</source>
        <translation>Creare il file?</translation>
    </message>
    <message>
        <source>%1 is a link. The export will replace the file it leads to: %2</source>
        <translation>%1 è un collegamento. L&apos;esportazione sostituirà il file a cui porta: %2</translation>
    </message>
    <message>
        <source>%1 is a link. The export will make the file it leads to: %2</source>
        <translation>%1 è un collegamento. L&apos;esportazione creerà il file a cui porta: %2</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>The day under the chart, as Qt&apos;s date formats write it: 2 Dec</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>%1 already exists. The export will replace it.</source>
        <translation>%1 esiste già. L&apos;esportazione lo sostituirà.</translation>
    </message>
    <message>
        <source>Write the steps</source>
        <translation>Scrivere i passaggi</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Scegliere</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Scrivere</translation>
    </message>
    <message>
        <source>Steps written</source>
        <translation>Passaggi scritti</translation>
    </message>
    <message>
        <source>Written steps right at the first try</source>
        <translation>Passaggi scritti corretti al primo tentativo</translation>
    </message>
    <message>
        <source>Chosen steps right at the first try</source>
        <translation>Passaggi scelti corretti al primo tentativo</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>radice quadrata</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>al quadrato</translation>
    </message>
    <message>
        <source>times</source>
        <translation>per</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>diviso</translation>
    </message>
    <message>
        <source>opening bracket</source>
        <translation>parentesi aperta</translation>
    </message>
    <message>
        <source>closing bracket</source>
        <translation>parentesi chiusa</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>uguale</translation>
    </message>
    <message>
        <source>Type the next line, for example %1</source>
        <translation>Scrivi la riga successiva, per esempio %1</translation>
    </message>
    <message>
        <source>The next line</source>
        <translation>La riga successiva</translation>
    </message>
    <message>
        <source>Explain the mistake</source>
        <translation>Spiegare l&apos;errore</translation>
    </message>
    <message>
        <source>sorted from the top down</source>
        <translation>ordinato in senso decrescente</translation>
    </message>
    <message>
        <source>sorted from the bottom up</source>
        <translation>ordinato in senso crescente</translation>
    </message>
    <message>
        <source>Sorts the table by this column</source>
        <translation>Ordina la tabella secondo questa colonna</translation>
    </message>
    <message>
        <source>No history yet: the counts of the score file only</source>
        <translation>Ancora nessuno storico: solo i numeri del file di punteggi</translation>
    </message>
    <message>
        <source>No answers yet</source>
        <translation>Ancora nessuna risposta</translation>
    </message>
    <message>
        <source>Answers in the last 7 days</source>
        <translation>Risposte degli ultimi 7 giorni</translation>
    </message>
    <message>
        <source>Answers in all</source>
        <translation>Risposte in tutto</translation>
    </message>
    <message>
        <source>Right at the first try in the last 7 days</source>
        <translation>Giuste al primo tentativo negli ultimi 7 giorni</translation>
    </message>
    <message>
        <source>Most frequent mistake in the last 30 days</source>
        <translation>Errore più frequente degli ultimi 30 giorni</translation>
    </message>
    <message>
        <source>Last active</source>
        <translation>Ultima attività</translation>
    </message>
    <message>
        <source>never</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alunno</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Ultimi 7 giorni</translation>
    </message>
    <message>
        <source>In all</source>
        <translation>In tutto</translation>
    </message>
    <message>
        <source>First try</source>
        <translation>Primo tentativo</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operazioni</translation>
    </message>
    <message>
        <source>Most frequent mistake (30 days)</source>
        <translation>Errore più frequente (30 giorni)</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alunni</translation>
    </message>
    <message>
        <source>Class overview: %1</source>
        <translation>Panoramica della classe: %1</translation>
    </message>
    <message>
        <source>Class overview</source>
        <translation>Panoramica della classe</translation>
    </message>
    <message>
        <source>Open class folder…</source>
        <translation>Apri cartella della classe…</translation>
    </message>
    <message>
        <source>Open a class folder</source>
        <translation>Apri una cartella di classe</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Rileggi</translation>
    </message>
    <message>
        <source>Read the pupils&apos; folders again</source>
        <translation>Rileggi le cartelle degli alunni</translation>
    </message>
    <message>
        <source>All pupils</source>
        <translation>Tutti gli alunni</translation>
    </message>
    <message>
        <source>Not active in the last 7 days</source>
        <translation>Inattivi negli ultimi 7 giorni</translation>
    </message>
    <message>
        <source>Below mastery in an operation</source>
        <translation>Un’operazione non ancora padroneggiata</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Export the table as a CSV file</source>
        <translation>Esporta la tabella come file CSV</translation>
    </message>
    <message>
        <source>Export all answers…</source>
        <translation>Esporta tutte le risposte…</translation>
    </message>
    <message>
        <source>Export every pupil&apos;s answers as one CSV file</source>
        <translation>Esporta le risposte di tutti gli alunni in un unico file CSV</translation>
    </message>
    <message>
        <source>Pupils read: %1 of %2</source>
        <translation>Alunni letti: %1 di %2</translation>
    </message>
    <message>
        <source>Pupils: %1</source>
        <translation>Alunni: %1</translation>
    </message>
    <message>
        <source>Pupils shown: %1 of %2</source>
        <translation>Alunni mostrati: %1 di %2</translation>
    </message>
    <message>
        <source>Choose the class folder: the folder that holds one folder for each pupil, in which that pupil starts pelomar.</source>
        <translation>Scegliere la cartella della classe: la cartella che contiene una cartella per ogni alunno, in cui ciascun alunno avvia pelomar.</translation>
    </message>
    <message>
        <source>↑ ↓ choose a pupil, Return opens their progress, → reaches “Explain”.</source>
        <translation>↑ ↓ scelgono un alunno, Invio apre i suoi progressi, → raggiunge «Spiega».</translation>
    </message>
    <message>
        <source>Choose the class folder</source>
        <translation>Scegliere la cartella della classe</translation>
    </message>
    <message>
        <source>Export all answers</source>
        <translation>Esporta tutte le risposte</translation>
    </message>
    <message>
        <source>Export the class table</source>
        <translation>Esporta la tabella della classe</translation>
    </message>
    <message>
        <source>The file could not be saved: %1.</source>
        <translation>Non è stato possibile salvare il file: %1.</translation>
    </message>
    <message>
        <source>The answers have been saved in %1. Left out, as their history cannot be read: %2 of the pupils.</source>
        <translation>Le risposte sono state salvate in %1. Esclusi, perché il loro storico non si può leggere: %2 alunni.</translation>
    </message>
    <message>
        <source>The answers have been saved in %1.</source>
        <translation>Le risposte sono state salvate in %1.</translation>
    </message>
    <message>
        <source>The table has been saved in %1.</source>
        <translation>La tabella è stata salvata in %1.</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Progressi di %1</translation>
    </message>
    <message>
        <source>More help</source>
        <translation>Più aiuto</translation>
    </message>
    <message>
        <source>Show the step</source>
        <translation>Mostra il passaggio</translation>
    </message>
    <message>
        <source>The next line:</source>
        <translation>La riga successiva:</translation>
    </message>
    <message>
        <source>You chose:</source>
        <translation>Hai scelto:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Corretto:</translation>
    </message>
    <message>
        <source>Your step:</source>
        <translation>Il tuo passaggio:</translation>
    </message>
    <message>
        <source>For example:</source>
        <translation>Per esempio:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Sbagliato:</translation>
    </message>
    <message>
        <source>Reading the class from the class server…</source>
        <translation>Lettura della classe dal server di classe…</translation>
    </message>
    <message>
        <source>From the class server, read again every few seconds.</source>
        <translation>Dal server di classe, riletta ogni pochi secondi.</translation>
    </message>
    <message>
        <source>Reading the answers of %1…</source>
        <translation>Lettura delle risposte di %1…</translation>
    </message>
</context>
</TS>
