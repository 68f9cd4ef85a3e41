<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
        <source>&lt;p&gt;All letters stand for positive numbers, so the squared term is positive as well. That is why the square root of its square gives back exactly this term.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tutte le lettere rappresentano numeri positivi, quindi anche il termine elevato al quadrato è positivo. Per questo la radice quadrata del suo quadrato restituisce esattamente questo termine.&lt;/p&gt;</translation>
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
        <source>it is damaged (%1) and cannot be moved aside (%2)</source>
        <translation>è danneggiato (%1) e non si può mettere da parte (%2)</translation>
    </message>
    <message>
        <source>Your answer history cannot be saved: %1.</source>
        <translation>Non è possibile salvare lo storico delle tue risposte: %1.</translation>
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
        <translation>Sommare il termine invece di sottrarlo</translation>
    </message>
    <message>
        <source>Multiplied by a factor instead of dividing by it</source>
        <translation>Moltiplicare per il fattore invece di dividere per esso</translation>
    </message>
    <message>
        <source>Subtracted a term instead of adding it</source>
        <translation>Sottrarre il termine invece di sommarlo</translation>
    </message>
    <message>
        <source>Divided by the divisor instead of multiplying by it</source>
        <translation>Dividere per il divisore invece di moltiplicare per esso</translation>
    </message>
    <message>
        <source>Squared instead of taking the square root</source>
        <translation>Elevare al quadrato invece di estrarre la radice quadrata</translation>
    </message>
    <message>
        <source>Took the square root instead of squaring</source>
        <translation>Estrarre la radice quadrata invece di elevare al quadrato</translation>
    </message>
    <message>
        <source>Moved the minuend and lost the minus sign of the rest</source>
        <translation>Spostare il minuendo e perdere il segno meno della parte rimasta</translation>
    </message>
    <message>
        <source>Moved the numerator and lost the fraction bar of the rest</source>
        <translation>Spostare il numeratore e perdere la linea di frazione della parte rimasta</translation>
    </message>
    <message>
        <source>Undid an addition by dividing</source>
        <translation>Risolvere un&apos;addizione dividendo</translation>
    </message>
    <message>
        <source>Undid a multiplication by subtracting</source>
        <translation>Risolvere una moltiplicazione sottraendo</translation>
    </message>
    <message>
        <source>Undid a subtraction by multiplying</source>
        <translation>Risolvere una sottrazione moltiplicando</translation>
    </message>
    <message>
        <source>Undid a division by adding</source>
        <translation>Risolvere una divisione sommando</translation>
    </message>
    <message>
        <source>Moved a factor before solving the addition</source>
        <translation>Spostare un fattore prima di risolvere l&apos;addizione</translation>
    </message>
    <message>
        <source>Moved a factor before solving the subtraction</source>
        <translation>Spostare un fattore prima di risolvere la sottrazione</translation>
    </message>
    <message>
        <source>Moved a divisor before solving the addition</source>
        <translation>Spostare un divisore prima di risolvere l&apos;addizione</translation>
    </message>
    <message>
        <source>Moved a divisor before solving the subtraction</source>
        <translation>Spostare un divisore prima di risolvere la sottrazione</translation>
    </message>
    <message>
        <source>Moved a summand out of a product</source>
        <translation>Estrarre un addendo da un prodotto</translation>
    </message>
    <message>
        <source>Moved a summand out of a fraction</source>
        <translation>Estrarre un addendo da una frazione</translation>
    </message>
    <message>
        <source>Moved a subtrahend out of a product</source>
        <translation>Estrarre il sottraendo da un prodotto</translation>
    </message>
    <message>
        <source>Moved a subtrahend out of a fraction</source>
        <translation>Estrarre il sottraendo da una frazione</translation>
    </message>
    <message>
        <source>no file was chosen</source>
        <translation>non è stato scelto alcun file</translation>
    </message>
    <message>
        <source>the history could not be read</source>
        <translation>non è stato possibile leggere lo storico</translation>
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
        <source>not every counter could be read (each is a whole number from 0 to 2147483647, with nothing after them)</source>
        <translation>non è stato possibile leggere tutti i contatori (ognuno è un numero intero da 0 a 2147483647, senza nulla dopo)</translation>
    </message>
    <message>
        <source>not a score file</source>
        <translation>non è un file di punteggi</translation>
    </message>
    <message>
        <source>it cannot be read (%1) and cannot be moved aside (%2)</source>
        <translation>non si può leggere (%1) né mettere da parte (%2)</translation>
    </message>
    <message>
        <source>Your scores cannot be saved: %1.</source>
        <translation>Non è possibile salvare i tuoi punteggi: %1.</translation>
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
        <source>Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of the GNU LGPL version 3 or GNU LGPL version 2.1.</source>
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
        <source>Warning: do you really want to reset all scores?</source>
        <translation>Attenzione: vuoi davvero azzerare tutti i punteggi?</translation>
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
        <source>This program was written to help learners of mathematics and science practice the basics of solving equations.</source>
        <translation>Questo programma è stato scritto per aiutare gli studenti di matematica e scienze a esercitarsi sulle basi della risoluzione delle equazioni.</translation>
    </message>
    <message>
        <source>Caroni is made from Andika, a free font available from</source>
        <translation>Caroni è ricavato da Andika, un carattere libero che si può scaricare da</translation>
    </message>
    <message>
        <source>License information can be found at</source>
        <translation>Le informazioni sulla licenza si trovano su</translation>
    </message>
    <message>
        <source>or at</source>
        <translation>o su</translation>
    </message>
    <message>
        <source>For this program the font was renamed &apos;Caroni&apos; and given a centered dot as its multiplication sign; nothing else was changed.</source>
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
</context>
</TS>
