<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
    <context>
        <name>TDefDialog</name>
        <message>
            <source>Definition</source>
            <translation>הגדרות</translation>
        </message>
        <message>
            <source>הגדרות</source>
            <translation>הגדרות</translation>
        </message>
        <message>
            <source>בחירת  שיטת הרחקה</source>
            <translation>בחירת  שיטת הרחקה</translation>
        </message>
        <message>
            <source>פירוט ההגדרות</source>
            <translation>פירוט ההגדרות</translation>
        </message>
        <message>
            <source>הפלגה קצרה לא קבועה:</source>
            <translation>הפלגה קצרה לא קבועה:</translation>
        </message>
        <message>
            <source>קביעה ממעין פתוח בוסת החודש</source>
            <translation>קביעה ממעין פתוח בוסת החודש</translation>
        </message>
        <message>
            <source>קביעה ממעיין פתוח בהפלגה</source>
            <translation>קביעה ממעיין פתוח בהפלגה</translation>
        </message>
        <message>
            <source>הרחקת אור זרוע</source>
            <translation>הרחקת אור זרוע</translation>
        </message>
        <message>
            <source>הרחקה בהפלגה גם לפי עונה אחרונה</source>
            <translation>הרחקה בהפלגה גם לפי עונה אחרונה</translation>
        </message>
        <message>
            <source>וסת חודש - 31</source>
            <translation>וסת חודש - 31</translation>
        </message>
        <message>
            <source>בוסת הפלגה הרחקה גם מתאריך מחושב</source>
            <translation>בוסת הפלגה הרחקה גם מתאריך מחושב</translation>
        </message>
        <message>
            <source>עונת סוף חודש</source>
            <translation>עונת סוף חודש</translation>
        </message>
        <message>
            <source>תוספת דמים לראיה שלישית</source>
            <translation>תוספת דמים לראיה שלישית</translation>
        </message>
        <message>
            <source>עונה בינונית 2 עונות</source>
            <translation>עונה בינונית 2 עונות</translation>
        </message>
        <message>
            <source>הפלגה קצרה לא מבטלת ארוכה בתוך ראיה</source>
            <translation>הפלגה קצרה לא מבטלת ארוכה בתוך ראיה</translation>
        </message>
        <message>
            <source>קביעה מראיות מרוחקות</source>
            <translation>קביעה מראיות מרוחקות</translation>
        </message>
        <message>
            <source>אתחל בברירות מחדל</source>
            <translation>אתחל בברירות מחדל</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>אישור</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ביטול</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;עזרה</translation>
        </message>
        <message>
            <source>Fixing from an open flow in veset hachodesh: always on. A veset hachodesh can be fixed also by a seeing whose flow covered the date, or by a seeing at night for a veset of the day onah. Example: seeings on 5 Nisan, on 5 Iyar and from 3 to 7 Sivan fix the veset hachodesh of the 5th.</source>
            <translation>קביעה ממעין פתוח בוסת החודש: מסומנת תמיד. וסת החודש נקבע גם מראיה שהזרימה שלה כיסתה את התאריך, או מראיה בלילה לוסת של עונת היום. דוגמה: ראיות בה׳ ניסן, בה׳ אייר ומג׳ עד ז׳ סיוון קובעות וסת החודש בה׳ בחודש.</translation>
        </message>
        <message>
            <source>Fixing from an open flow in haflagah: a haflagah can be fixed also when, on its expected day, she was still seeing from a flow that began earlier; it is then fixed with an open flow. Cleared, only a seeing that begins on the expected day, in its onah, counts. Example: three seeings 30 days apart and a fourth that begins two days early and flows five days: ticked, the haflagah is fixed with an open flow; cleared, it is not fixed.</source>
            <translation>קביעה ממעיין פתוח בהפלגה: הפלגה נקבעת גם כשביום הצפוי שלה עדיין ראתה מזרימה שהתחילה קודם לכן; היא קבועה אז עם מעיין פתוח. בלי הסימון נחשבת רק ראיה שמתחילה ביום הצפוי, בעונה שלו. דוגמה: שלוש ראיות בהפרש של 30 ימים, ורביעית שמתחילה יומיים מוקדם ונמשכת חמישה ימים: עם הסימון ההפלגה קבועה עם מעיין פתוח; בלעדיו היא אינה נקבעת.</translation>
        </message>
        <message>
            <source>Keeping Or Zarua: also keep the onah before each onah to keep. Example: an onah to keep on Tuesday by day also keeps the night before it, Monday night; one on Tuesday night also keeps Tuesday by day.</source>
            <translation>הרחקת אור זרוע: שומרים גם את העונה שלפני כל עונה שיש לשמור. דוגמה: עונה לשמירה ביום שלישי ביום שומרת גם את הלילה שלפניה, ליל שלישי; עונה בליל רביעי שומרת גם את יום שלישי ביום.</translation>
        </message>
        <message>
            <source>Haflagah kept also in the onah of the last seeing: the day of a haflagah that is not fixed is kept in its own onah and, when that differs, also in the onah of the last seeing. Example: a haflagah from a seeing by day, counted from a last seeing at night: its day is kept both at night and by day.</source>
            <translation>הרחקה בהפלגה גם לפי עונה אחרונה: היום של הפלגה שאינה קבועה נשמר בעונה שלה, וכשהיא שונה, גם בעונת הראיה האחרונה. דוגמה: הפלגה מראיה ביום, שנספרת מראיה אחרונה בלילה: היום שלה נשמר גם בלילה וגם ביום.</translation>
        </message>
        <message>
            <source>Monthly veset - 31: keep the onah beinonit also on the 31st day from the last seeing, beside the 30th, in the same onah. Example: after a seeing on the night of 1 Nisan, the night of 1 Iyar is kept as well as that of 30 Nisan.</source>
            <translation>וסת חודש - 31: שומרים את העונה הבינונית גם ביום ה-31 מהראיה האחרונה, לצד היום ה-30, באותה עונה. דוגמה: אחרי ראיה בליל א׳ ניסן נשמר גם ליל א׳ אייר, לצד ליל ל׳ ניסן.</translation>
        </message>
        <message>
            <source>In a haflagah veset, kept also from the computed date: when her last seeing came early, in a flow that covered the day a fixed haflagah expected, the next day is counted from that seeing and also from the expected day. Example: a fixed haflagah of 30 days, the last seeing began two days early: the 30th day from it is kept, and also the 30th day from the day it was expected.</source>
            <translation>בוסת הפלגה הרחקה גם מתאריך מחושב: כשהראיה האחרונה הקדימה, בזרימה שכיסתה את היום שהפלגה קבועה ציפתה לו, היום הבא נספר ממנה וגם מהיום הצפוי. דוגמה: הפלגה קבועה של 30 ימים, והראיה האחרונה התחילה יומיים מוקדם: נשמר היום ה-30 ממנה, וגם היום ה-30 מהיום שבו הייתה צפויה.</translation>
        </message>
        <message>
            <source>End-of-month onah: a veset hachodesh on the 30th is kept on the 29th, the last day, of a month that has no 30th. Example: the veset hachodesh of a seeing on 30 Kislev is kept on 29 Tevet.</source>
            <translation>עונת סוף חודש: וסת החודש שחל בשלושים לחודש נשמר בכ״ט, היום האחרון, בחודש שאין בו יום שלושים. דוגמה: וסת החודש של ראיה בל׳ כסלו נשמר בכ״ט טבת.</translation>
        </message>
        <message>
            <source>Added blood for a third seeing: a seeing that came between two others does not break a haflagah; the haflagah is also measured across it, from the seeing before it. Example: seeings 30 days apart, and one month an extra seeing 12 days after the last: the next seeing, 30 days after that last one, still continues the haflagah.</source>
            <translation>תוספת דמים לראיה שלישית: ראיה שבאה בין שתי ראיות אינה שוברת הפלגה; ההפלגה נמדדת גם מעליה, מהראיה שלפניה. דוגמה: ראיות בהפרש של 30 ימים, ובחודש אחד ראיה נוספת 12 ימים אחרי האחרונה: הראיה הבאה, 30 ימים אחרי אותה ראיה אחרונה, עדיין ממשיכה את ההפלגה.</translation>
        </message>
        <message>
            <source>Onah beinonit of 2 onot: the onah beinonit of the 30th and the 31st day is kept night and day, not only in the onah of the seeing. Example: after a seeing at night, the 30th day from it is kept night and day.</source>
            <translation>עונה בינונית 2 עונות: העונה הבינונית של היום ה-30 ושל היום ה-31 נשמרת לילה ויום, ולא רק בעונת הראיה. דוגמה: אחרי ראיה בלילה נשמר היום ה-30 ממנה לילה ויום.</translation>
        </message>
        <message>
            <source>A short haflagah within a seeing does not cancel a long one: a later, shorter haflagah cancels a longer one only when its seeing was over before the longer one's day. Example: after haflagot of 30 and then 28 days, the last seeing flowing five days, the 30th day fell within it, so the haflagah of 30 days is not cancelled.</source>
            <translation>הפלגה קצרה לא מבטלת ארוכה בתוך ראיה: הפלגה מאוחרת וקצרה מבטלת הפלגה ארוכה רק כשהראיה שלה נגמרה לפני היום של הארוכה. דוגמה: אחרי הפלגות של 30 ואחר כך 28 ימים, כשהראיה האחרונה נמשכה חמישה ימים, היום ה-30 חל בתוכה, ולכן הפלגת 30 הימים אינה מתבטלת.</translation>
        </message>
        <message>
            <source>Fixing from distant seeings: a haflagah is found even when shorter haflagot came between its recurrences; the search looks on over the next three seeings. Example: after haflagot of 25, 32, 25, 32, 25 and 32 days, ticked, a haflagah of 32 days is found past the shorter ones; cleared, it is not.</source>
            <translation>קביעה מראיות מרוחקות: הפלגה נמצאת גם כשבין הפעמים שלה באו הפלגות קצרות ממנה; החיפוש ממשיך על פני שלוש הראיות הבאות. דוגמה: אחרי הפלגות של 25, 32, 25, 32, 25 ו-32 ימים, עם הסימון נמצאת הפלגה של 32 ימים מעבר לקצרות; בלעדיו היא אינה נמצאת.</translation>
        </message>
        <message>
            <source>Ashkenaz and part of the Eastern communities: the options as they come. Three shorter haflagot cancel a longer one; Or Zarua is kept; the onah beinonit is kept on the 30th and the 31st day, night and day; a haflagah is fixed also from distant seeings and with added blood. Example: after a seeing at night, the 30th and 31st days from it are kept night and day, and the day onah before them as Or Zarua.</source>
            <translation>מנהג אשכנז וחלק מעדות המזרח: ההגדרות כברירת המחדל. שלוש הפלגות קצרות מבטלות הפלגה ארוכה; שומרים אור זרוע; העונה הבינונית נשמרת ביום ה-30 וביום ה-31, לילה ויום; הפלגה נקבעת גם מראיות מרוחקות ועם תוספת דמים. דוגמה: אחרי ראיה בלילה נשמרים היום ה-30 והיום ה-31 ממנה לילה ויום, ועונת היום שלפניהם כאור זרוע.</translation>
        </message>
        <message>
            <source>Ashkenaz, stringent: as the first custom, and more: a shorter haflagah never cancels a longer one, a haflagah is kept also in the onah of the last seeing, and a fixed haflagah also from the computed date. Example: after haflagot of 40, 30, 28 and 29 days, the haflagot of 40, 30 and 29 days are all kept.</source>
            <translation>מנהג אשכנז לחומרא: כמו המנהג הראשון, ועוד: הפלגה קצרה לעולם אינה מבטלת ארוכה, הפלגה נשמרת גם בעונת הראיה האחרונה, והפלגה קבועה גם מהתאריך המחושב. דוגמה: אחרי הפלגות של 40, 30, 28 ו-29 ימים נשמרות כל ההפלגות של 40, 30 ו-29 ימים.</translation>
        </message>
        <message>
            <source>Part of the Eastern communities: a shorter haflagah cancels a longer one; no Or Zarua; the onah beinonit is kept on the 30th and the 31st day in the onah of the seeing alone; no fixing from distant seeings or with added blood. Example: after a seeing at night, only the nights of the 30th and 31st days from it are kept.</source>
            <translation>מנהג חלק מעדות המזרח: הפלגה קצרה מבטלת ארוכה; אין אור זרוע; העונה הבינונית נשמרת ביום ה-30 וביום ה-31 בעונת הראיה בלבד; אין קביעה מראיות מרוחקות ולא עם תוספת דמים. דוגמה: אחרי ראיה בלילה נשמרים רק הלילות של היום ה-30 ושל היום ה-31 ממנה.</translation>
        </message>
        <message>
            <source>Part of the Eastern communities, extended: as the previous custom, but Or Zarua is kept, the onah beinonit takes night and day, and a shorter haflagah within a seeing does not cancel a longer one. Example: after haflagot of 30 and then 28 days, the last seeing flowing five days, the haflagah of 30 days stays kept.</source>
            <translation>מנהג חלק מעדות המזרח, מורחב: כמו המנהג הקודם, אבל שומרים אור זרוע, העונה הבינונית נשמרת לילה ויום, והפלגה קצרה בתוך ראיה אינה מבטלת ארוכה. דוגמה: אחרי הפלגות של 30 ואחר כך 28 ימים, כשהראיה האחרונה נמשכה חמישה ימים, הפלגת 30 הימים נשארת שמורה.</translation>
        </message>
        <message>
            <source>Personal: you set each option yourself, starting from those of the first custom. Example: to follow the first custom without Or Zarua, choose this and clear “Keeping Or Zarua”.</source>
            <translation>התאמה אישית: כל הגדרה נקבעת בידייך, החל מאלה של המנהג הראשון. דוגמה: כדי לנהוג כמנהג הראשון בלי אור זרוע, בחרי בזה ובטלי את הסימון של "הרחקת אור זרוע".</translation>
        </message>
        <message>
            <source>Short non-fixed haflagah: which of her earlier, longer haflagot are still kept after shorter ones came. Each haflagah is counted from the last seeing.</source>
            <translation>הפלגה קצרה לא קבועה: אילו מההפלגות הקודמות והארוכות עדיין נשמרות אחרי שבאו הפלגות קצרות מהן. כל הפלגה נספרת מהראיה האחרונה.</translation>
        </message>
        <message>
            <source>A short haflagah cancels a long one: only the haflagah of the last seeing is kept, unless “A short haflagah within a seeing does not cancel a long one” keeps earlier ones too. Example: after haflagot of 35 and then 28 days, with that option cleared, only the haflagah of 28 days is kept.</source>
            <translation>הפלגה קצרה מבטלת ארוכה: נשמרת רק ההפלגה של הראיה האחרונה, אלא אם ההגדרה "הפלגה קצרה לא מבטלת ארוכה בתוך ראיה" שומרת גם קודמות. דוגמה: אחרי הפלגות של 35 ואחר כך 28 ימים, כשההגדרה ההיא אינה מסומנת, נשמרת רק הפלגת 28 הימים.</translation>
        </message>
        <message>
            <source>Three short ones cancel a long one: an earlier, longer haflagah stays kept until three later haflagot have cancelled it. Example: after haflagot of 40, 30, 28 and 29 days, with “A short haflagah within a seeing does not cancel a long one” cleared, the haflagot of 30 and 29 days are kept and that of 40 is not.</source>
            <translation>שלש קצרות מבטלות ארוכה: הפלגה קודמת וארוכה נשארת שמורה עד ששלוש הפלגות מאוחרות ביטלו אותה. דוגמה: אחרי הפלגות של 40, 30, 28 ו-29 ימים, כשההגדרה "הפלגה קצרה לא מבטלת ארוכה בתוך ראיה" אינה מסומנת, נשמרות ההפלגות של 30 ו-29 ימים, ושל 40 לא.</translation>
        </message>
        <message>
            <source>A short one does not cancel: every earlier haflagah longer than all that came after it stays kept. Example: after haflagot of 40, 30, 28 and 29 days, the haflagot of 40, 30 and 29 days are kept.</source>
            <translation>קצר לא מבטל: כל הפלגה קודמת שארוכה מכל מה שבא אחריה נשארת שמורה. דוגמה: אחרי הפלגות של 40, 30, 28 ו-29 ימים נשמרות ההפלגות של 40, 30 ו-29 ימים.</translation>
        </message>
    </context>
    <context>
        <name>TFNamePas</name>
        <message>
            <source>Password</source>
            <translation>סיסמה</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>שם</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>אישור סיסמה</translation>
        </message>
        <message>
            <source>The name and password could not be saved to the data file.

Check that the program&apos;s folder can be written and has free space, then try again.</source>
            <translation>לא ניתן היה לשמור את השם והסיסמה בקובץ הנתונים.

יש לבדוק שמותר לכתוב בתיקיית התוכנה ושיש בה מקום פנוי, ולנסות שוב.</translation>
        </message>
        <message>
            <source>Change name or Password</source>
            <translation>שינוי שם או סיסמה</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>אישור</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ביטול</translation>
        </message>
        <message>
            <source>Seal my record with this passphrase</source>
            <translation>לחתום את הרשומה שלי בסיסמה הזאת</translation>
        </message>
        <message>
            <source>Without the passphrase or the recovery code shown next, nobody can open a sealed record, this program included.</source>
            <translation>בלי הסיסמה או קוד השחזור שיוצג מיד, איש לא יוכל לפתוח רשומה חתומה, גם לא התוכנה הזאת.</translation>
        </message>
        <message>
            <source>Recovery code…</source>
            <translation>קוד שחזור…</translation>
        </message>
        <message>
            <source>A passphrase of up to %1 characters</source>
            <translation>סיסמה של עד %1 תווים</translation>
        </message>
        <message>
            <source>A password of up to %1 characters</source>
            <translation>סיסמה של עד %1 תווים</translation>
        </message>
        <message>
            <source>A sealed record needs a passphrase.</source>
            <translation>רשומה חתומה צריכה סיסמה.</translation>
        </message>
        <message>
            <source>The name could not be saved to the data file.

Check that the program's folder can be written and has free space, then try again.</source>
            <translation>לא ניתן היה לשמור את השם בקובץ הנתונים.

יש לבדוק שאפשר לכתוב בתיקיית התוכנה ושיש בה מקום פנוי, ולנסות שוב.</translation>
        </message>
        <message>
            <source>The passphrase could not be changed.</source>
            <translation>לא ניתן היה להחליף את הסיסמה.</translation>
        </message>
        <message>
            <source>The new passphrase could not be written:
%1</source>
            <translation>לא ניתן היה לכתוב את הסיסמה החדשה:
%1</translation>
        </message>
        <message>
            <source>Type your name and current passphrase first (or use the recovery code).</source>
            <translation>הקלידי תחילה את שמך ואת הסיסמה הנוכחית (או השתמשי בקוד השחזור).</translation>
        </message>
        <message>
            <source>Type your name and current password first.</source>
            <translation>הקלידי תחילה את שמך ואת הסיסמה הנוכחית.</translation>
        </message>
        <message>
            <source>Not sealed, the record lies in the clear on the disk: anyone who can read its file can read your dates. Its password is cut to %1 characters.</source>
            <translation>בלי חתימה הרשומה שמורה בדיסק בגלוי: כל מי שיכול לקרוא את הקובץ שלה יכול לקרוא את התאריכים שלך. הסיסמה שלה מקוצרת ל-%1 תווים.</translation>
        </message>
        <message>
            <source>The record was locked after %1 minutes without use. Sign in to go on.</source>
            <translation>הרשומה ננעלה אחרי %1 דקות בלי שימוש. היכנסי כדי להמשיך.</translation>
        </message>
        <message>
            <source>The name and the passphrase are saved.</source>
            <translation>השם והסיסמה נשמרו.</translation>
        </message>
        <message>
            <source>The name and the password are saved.</source>
            <translation>השם והסיסמה נשמרו.</translation>
        </message>
    </context>
    <context>
        <name>TForm1</name>
        <message>
            <source>The seeing of %1.</source>
            <translation>הראיה של %1.</translation>
        </message>
        <message>
            <source>Notices (%1)</source>
            <translation>הודעות (%1)</translation>
        </message>
        <message>
            <source>Go to the day</source>
            <translation>מעבר ליום</translation>
        </message>
        <message>
            <source>The vestot fixed or uprooted since the program started</source>
            <translation>הווסתות שנקבעו או נעקרו מאז שהתוכנה הופעלה</translation>
            <source>seen at night</source>
            <translation>ראייה בלילה</translation>
        </message>
        <message>
            <source>seen by day</source>
            <translation>ראייה ביום</translation>
        </message>
        <message>
            <source>seen at night</source>
            <translation>ראייה בלילה</translation>
        </message>
        <message>
            <source>no onah to keep</source>
            <translation>אין עונה לשמור</translation>
        </message>
        <message>
            <source>Grey dot in the right half: the night is an onah to keep</source>
            <translation>נקודה אפורה בחצי הימני: הלילה עונה שיש לשמור</translation>
        </message>
        <message>
            <source>Red dot in the right half: the night is the Or Zarua of the onah after it</source>
            <translation>נקודה אדומה בחצי הימני: הלילה אור זרוע של העונה שאחריו</translation>
        </message>
        <message>
            <source>Grey dot in the left half: the day is an onah to keep</source>
            <translation>נקודה אפורה בחצי השמאלי: היום עונה שיש לשמור</translation>
        </message>
        <message>
            <source>Red dot in the left half: the day is the Or Zarua of the night after it</source>
            <translation>נקודה אדומה בחצי השמאלי: היום אור זרוע של הלילה שאחריו</translation>
        </message>
        <message>
            <source>Red letters: the onah of the seeing (right half night, left half day)</source>
            <translation>אותיות אדומות: עונת הראייה (החצי הימני לילה, החצי השמאלי יום)</translation>
        </message>
        <message>
            <source>Question marks: another concern, ask a rabbi</source>
            <translation>סימני שאלה: חשש אחר/שאלת חכם</translation>
        </message>
        <message>
            <source>Month grid</source>
            <translation>לוח החודש</translation>
        </message>
        <message>
            <source>Day details</source>
            <translation>פרטי היום</translation>
        </message>
        <message>
            <source>Form1</source>
            <translation>לוח ראיות</translation>
        </message>
        <message>
            <source>&amp;Add</source>
            <translation>&amp;הוספה</translation>
        </message>
        <message>
            <source>New|Create a new file</source>
            <translation>הוספה|הוספת יום ראיה</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;עריכה</translation>
        </message>
        <message>
            <source>Edit|Edit selected day</source>
            <translation>עריכה|עריכת היום שנבחר</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;מחיקה</translation>
        </message>
        <message>
            <source>Delete|Delete selected day</source>
            <translation>מחיקה|מחיקת היום שנבחר</translation>
        </message>
        <message>
            <source>&amp;Next month</source>
            <translation>החודש ה&amp;בא</translation>
        </message>
        <message>
            <source>Next| Next month</source>
            <translation>הבא|החודש הבא</translation>
        </message>
        <message>
            <source>&amp;Month before</source>
            <translation>החודש ה&amp;קודם</translation>
        </message>
        <message>
            <source>Back | Month before</source>
            <translation>הקודם|החודש הקודם</translation>
        </message>
        <message>
            <source>&amp;Current</source>
            <translation>החודש ה&amp;נוכחי</translation>
        </message>
        <message>
            <source>Current|Current month</source>
            <translation>נוכחי|החודש הנוכחי</translation>
        </message>
        <message>
            <source>ReplaceView</source>
            <translation>ימי ראיה</translation>
        </message>
        <message>
            <source>Days'see | Day of see</source>
            <translation>ימי ראיה|הצגת ימי הראיה</translation>
        </message>
        <message>
            <source>Showfixed</source>
            <translation>וסתות קבועים</translation>
        </message>
        <message>
            <source>ShowNotFixed</source>
            <translation>וסתות לא קבועים</translation>
        </message>
        <message>
            <source>Saved  Dayes</source>
            <translation>ימים צפויים</translation>
        </message>
        <message>
            <source>Saving days  </source>
            <translation>ימים צפויים|הצגת הימים והעונות לשמירה</translation>
        </message>
        <message>
            <source>&amp;Print</source>
            <translation>&amp;הדפסה</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;שמירה</translation>
        </message>
        <message>
            <source>Save|Save current file</source>
            <translation>שמירה|שמירת הקובץ ועותק שלו במקום לבחירה</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;יציאה</translation>
        </message>
        <message>
            <source>Exit|Exit application</source>
            <translation>יציאה|סגירת התוכנה</translation>
        </message>
        <message>
            <source>&amp;Definition</source>
            <translation>&amp;הגדרות</translation>
        </message>
        <message>
            <source>Configuration|Define the system configration</source>
            <translation>הגדרות|בחירת שיטת ההרחקה והגדרות המערכת</translation>
        </message>
        <message>
            <source>Name Password</source>
            <translation>שם וסיסמה</translation>
        </message>
        <message>
            <source>Name Password dialog|Set name and password</source>
            <translation>שם וסיסמה|קביעת שם המשתמש והסיסמה</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>שמירה בשם</translation>
        </message>
        <message>
            <source>&amp;Open</source>
            <translation>&amp;פתיחה</translation>
        </message>
        <message>
            <source>OpenOld</source>
            <translation>פתיחת קובץ במבנה הישן</translation>
        </message>
        <message>
            <source>Hebrew</source>
            <translation>עברית</translation>
        </message>
        <message>
            <source>English</source>
            <translation>אנגלית</translation>
        </message>
        <message>
            <source>&amp;Optiion</source>
            <translation>&amp;אפשרויות</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;קובץ</translation>
        </message>
        <message>
            <source>&amp;Days See</source>
            <translation>&amp;ימי ראיה</translation>
        </message>
        <message>
            <source>&amp;Tool</source>
            <translation>&amp;כלים</translation>
        </message>
        <message>
            <source>Current month</source>
            <translation>החודש המוצג</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>תאריך</translation>
        </message>
        <message>
            <source>Hebrew date</source>
            <translation>תאריך עברי</translation>
        </message>
        <message>
            <source>day</source>
            <translation>יום</translation>
        </message>
        <message>
            <source>Ona</source>
            <translation>עונה</translation>
        </message>
        <message>
            <source>night &amp; day</source>
            <translation>לילה ויום</translation>
        </message>
        <message>
            <source>Every record of this date:</source>
            <translation>כל הרשומות של תאריך זה:</translation>
        </message>
        <message>
            <source>%1 more</source>
            <translation>עוד %1</translation>
        </message>
        <message>
            <source>Distance</source>
            <translation>מרחק</translation>
        </message>
        <message>
            <source>Reason</source>
            <translation>סיבה</translation>
        </message>
        <message>
            <source>Kind</source>
            <translation>סוג</translation>
        </message>
        <message>
            <source>Kind </source>
            <translation>סוג </translation>
        </message>
        <message>
            <source>Status</source>
            <translation>מצב</translation>
        </message>
        <message>
            <source>תאריך שמירה ווסת קבוע</source>
            <translation>תאריך שמירה ווסת קבוע</translation>
        </message>
        <message>
            <source>תאריך שמירה ווסת לא קבוע</source>
            <translation>תאריך שמירה ווסת לא קבוע</translation>
        </message>
        <message>
            <source>You are Sure</source>
            <translation>האם אתה בטוח?</translation>
        </message>
        <message>
            <source>Place…</source>
            <translation>מקום…</translation>
        </message>
        <message>
            <source>Place|The place whose sunrise and sunset time the onot</source>
            <translation>מקום|המקום שלפי הזריחה והשקיעה שבו נקבעות שעות העונות</translation>
        </message>
        <message>
            <source>Export to calendar…</source>
            <translation>ייצוא ללוח שנה…</translation>
        </message>
        <message>
            <source>Export to calendar|Write the onot to keep to a file for your calendar</source>
            <translation>ייצוא ללוח שנה|כתיבת העונות לשמירה לקובץ עבור לוח השנה שלך</translation>
        </message>
        <message>
            <source>Times</source>
            <translation>שעות</translation>
        </message>
        <message>
            <source>Print &amp;month…</source>
            <translation>הדפסת &amp;חודש…</translation>
        </message>
        <message>
            <source>Print month|Print Hebrew months, each from a new page, with the days to keep</source>
            <translation>הדפסת חודש|הדפסת חודשים עבריים, כל חודש מדף חדש, עם עונות הפרישה</translation>
        </message>
        <message>
            <source>&amp;Export seeings…</source>
            <translation>&amp;ייצוא ראיות…</translation>
        </message>
        <message>
            <source>Export seeings|Write the seeings as a table for spreadsheets (CSV)</source>
            <translation>ייצוא ראיות|כתיבת הראיות כטבלה לגיליון אלקטרוני (CSV)</translation>
        </message>
        <message>
            <source>&amp;Import seeings…</source>
            <translation>י&amp;בוא ראיות…</translation>
        </message>
        <message>
            <source>Import seeings|Add seeings from a table (CSV) or from the program's own export</source>
            <translation>ייבוא ראיות|הוספת ראיות מטבלה (CSV) או מקובץ הייצוא של התוכנה</translation>
        </message>
        <message>
            <source>A file of the record is still in the clear and could not be sealed:
%1</source>
            <translation>קובץ של הרשומה עדיין גלוי ולא ניתן היה לחתום אותו:
%1</translation>
        </message>
        <message>
            <source>The copy of the record is sealed by your passphrase.</source>
            <translation>העותק של הרשומה חתום בסיסמה שלך.</translation>
        </message>
        <message>
            <source>Also write the table of the seeings beside it, in the clear: anyone who can read that file can read your dates</source>
            <translation>לכתוב לצדו גם את טבלת הראיות, בגלוי: כל מי שיכול לקרוא את הקובץ הזה יכול לקרוא את התאריכים שלך</translation>
        </message>
        <message>
            <source>Seal the record…</source>
            <translation>חתימת הרשומה…</translation>
        </message>
        <message>
            <source>Seal the record|Encrypt the record with a passphrase of your own</source>
            <translation>חתימת הרשומה|הצפנת הרשומה בסיסמה משלך</translation>
        </message>
        <message>
            <source>Change passphrase…</source>
            <translation>החלפת סיסמה…</translation>
        </message>
        <message>
            <source>Change passphrase|A new passphrase for the sealed record</source>
            <translation>החלפת סיסמה|סיסמה חדשה לרשומה החתומה</translation>
        </message>
        <message>
            <source>Lock when left…</source>
            <translation>נעילה בהיעדרות…</translation>
        </message>
        <message>
            <source>Lock when left|The minutes without use after which a sealed record locks</source>
            <translation>נעילה בהיעדרות|מספר הדקות ללא שימוש שאחריהן רשומה חתומה ננעלת</translation>
        </message>
        <message>
            <source>The night of %1 began on the evening of %2.</source>
            <translation>ליל %1 התחיל בערב %2.</translation>
        </message>
        <message>
            <source>Add seeing</source>
            <translation>הוספת ראיה</translation>
        </message>
        <message>
            <source>Edit seeing</source>
            <translation>עריכת ראיה</translation>
        </message>
        <message>
            <source>Delete seeing</source>
            <translation>מחיקת ראיה</translation>
        </message>
        <message>
            <source>Import seeings</source>
            <translation>ייבוא ראיות</translation>
        </message>
        <message>
            <source>&amp;Guide</source>
            <translation>&amp;מדריך</translation>
        </message>
        <message>
            <source>Guide|A short guide to the program</source>
            <translation>מדריך|מדריך קצר לתוכנה</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>&amp;אודות</translation>
        </message>
        <message>
            <source>About|The version, the licence and the folder of the record</source>
            <translation>אודות|הגרסה, הרישיון והתיקייה של הרשומה</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>ע&amp;זרה</translation>
        </message>
        <message>
            <source>Seeings</source>
            <translation>ימי ראיה</translation>
        </message>
        <message>
            <source>Days to keep</source>
            <translation>ימים צפויים</translation>
        </message>
        <message>
            <source>Notices</source>
            <translation>הודעות</translation>
        </message>
        <message>
            <source>List of days</source>
            <translation>רשימת ימים</translation>
        </message>
    </context>
    <context>
        <name>TInsertNet</name>
        <message>
            <source>What this seeing would change</source>
            <translation>מה הראיה הזו תשנה</translation>
        </message>
        <message>
            <source>Choose the date and the onah to see what this seeing would change.</source>
            <translation>בחרי תאריך ועונה כדי לראות מה הראיה הזו תשנה.</translation>
        </message>
        <message>
            <source>Time seen:</source>
            <translation>שעת הראיה:</translation>
        </message>
        <message>
            <source>Time seen, at your place</source>
            <translation>שעת הראיה, לפי המקום שלך</translation>
        </message>
        <message>
            <source>Between sunrise (%1) and sunset (%2): the day of %3.</source>
            <translation>בין הזריחה (%1) לשקיעה (%2): עונת היום של %3.</translation>
        </message>
        <message>
            <source>Before sunrise (%1): the night of %2.</source>
            <translation>לפני הזריחה (%1): עונת הלילה של %2.</translation>
        </message>
        <message>
            <source>After sunset (%1): the night of %2.</source>
            <translation>אחרי השקיעה (%1): עונת הלילה של %2.</translation>
        </message>
        <message>
            <source>close to sunset (%1): ask your rabbi which onah</source>
            <translation>סמוך לשקיעה (%1): שאלי את הרב איזו עונה</translation>
        </message>
        <message>
            <source>close to sunrise (%1): ask your rabbi which onah</source>
            <translation>סמוך לזריחה (%1): שאלי את הרב איזו עונה</translation>
        </message>
        <message>
            <source>The sun does not both rise and set at your place that day: choose the onah yourself.</source>
            <translation>ביום זה השמש אינה זורחת ושוקעת במקומך: בחרי את העונה בעצמך.</translation>
        </message>
        <message>
            <source>Civil date</source>
            <translation>תאריך לועזי</translation>
        </message>
        <message>
            <source>InsertNet</source>
            <translation>הזנת ראיה</translation>
        </message>
        <message>
            <source>The seeing is dated %1 (%2), after today, %3 (%4).

Is this date right?</source>
            <translation>תאריך הראיה הוא %1 (%2), אחרי היום, %3 (%4).

האם התאריך נכון?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>כן</translation>
        </message>
        <message>
            <source>No</source>
            <translation>לא</translation>
        </message>
        <message>
            <source>GroupBox1</source>
            <translation>תאריך עברי</translation>
        </message>
        <message>
            <source>שנה</source>
            <translation>שנה</translation>
        </message>
        <message>
            <source>חודש</source>
            <translation>חודש</translation>
        </message>
        <message>
            <source>יום</source>
            <translation>יום</translation>
        </message>
        <message>
            <source>עונה</source>
            <translation>עונה</translation>
        </message>
        <message>
            <source>אורך ראיה</source>
            <translation>אורך ראיה</translation>
        </message>
        <message>
            <source>סוגים מיוחדים</source>
            <translation>סוגים מיוחדים</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>אישור</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ביטול</translation>
        </message>
        <message>
            <source>לא ניתן לבחור תאריך גדול מתתי.</source>
            <translation>לא ניתן לבחור תאריך גדול מתתי.</translation>
        </message>
        <message>
            <source>עליך לבחור את התאריך</source>
            <translation>עליך לבחור את התאריך</translation>
        </message>
        <message>
            <source>Enter a seeing</source>
            <translation>הזנת ראיה</translation>
        </message>
        <message>
            <source>The seeing</source>
            <translation>הראיה</translation>
        </message>
        <message>
            <source>Which night:</source>
            <translation>איזה לילה:</translation>
        </message>
        <message>
            <source>Length: days the flow lasted; 5 if you do not know.</source>
            <translation>אורך: ימי הזיבה; 5 אם אינך יודעת.</translation>
        </message>
        <message>
            <source>Hebrew year</source>
            <translation>שנה עברית</translation>
        </message>
        <message>
            <source>Hebrew month</source>
            <translation>חודש עברי</translation>
        </message>
        <message>
            <source>Hebrew day</source>
            <translation>יום בחודש העברי</translation>
        </message>
        <message>
            <source>Onah</source>
            <translation>עונה</translation>
        </message>
        <message>
            <source>Which night</source>
            <translation>איזה לילה</translation>
        </message>
        <message>
            <source>Length of the flow</source>
            <translation>אורך הראיה</translation>
        </message>
        <message>
            <source>days the flow lasted; 5 if you do not know</source>
            <translation>ימי הזיבה; 5 אם אינך יודעת</translation>
        </message>
        <message>
            <source>Kind of seeing</source>
            <translation>סוג הראיה</translation>
        </message>
        <message>
            <source>The onah</source>
            <translation>העונה</translation>
        </message>
        <message>
            <source>the evening of %1 (after sunset)</source>
            <translation>ערב %1 (אחרי השקיעה)</translation>
        </message>
        <message>
            <source>before dawn on %1 (after midnight)</source>
            <translation>לפני עלות השחר של %1 (אחרי חצות)</translation>
        </message>
        <message>
            <source>Which night of %1: its evening, or before dawn?</source>
            <translation>איזה לילה של %1: הערב שלו, או לפני עלות השחר?</translation>
        </message>
        <message>
            <source>%1: its night begins on the evening of %2.</source>
            <translation>%1: הלילה שלו מתחיל בערב של %2.</translation>
        </message>
        <message>
            <source>night of %1: from sunset on %2 (%3) to sunrise on %4 (%5)</source>
            <translation>עונת הלילה של %1: משקיעת השמש ב%2 (%3) עד הזריחה ב%4 (%5)</translation>
        </message>
        <message>
            <source>night of %1: from the evening of %2 to the morning of %3</source>
            <translation>עונת הלילה של %1: מהערב של %2 עד הבוקר של %3</translation>
        </message>
        <message>
            <source>day of %1: from sunrise on %2 (%3) to sunset (%4)</source>
            <translation>עונת היום של %1: מהזריחה ב%2 (%3) עד השקיעה (%4)</translation>
        </message>
        <message>
            <source>day of %1: the daytime of %2</source>
            <translation>עונת היום של %1: שעות היום של %2</translation>
        </message>
        <message>
            <source>Say which night: the evening of the date (after sunset), or before dawn on it (after midnight).</source>
            <translation>אמרי איזה לילה: ערב התאריך (אחרי השקיעה), או לפני עלות השחר שלו (אחרי חצות).</translation>
        </message>
        <message>
            <source>What the length changes:</source>
            <translation>מה אורך הראיה משנה:</translation>
        </message>
    </context>
    <context>
        <name>TPlaceDialog</name>
        <message>
            <source>City</source>
            <translation>עיר</translation>
        </message>
        <message>
            <source>Place</source>
            <translation>מקום</translation>
        </message>
        <message>
            <source>No place (no times are shown)</source>
            <translation>ללא מקום (לא יוצגו שעות)</translation>
        </message>
        <message>
            <source>A city</source>
            <translation>עיר</translation>
        </message>
        <message>
            <source>A place of my own</source>
            <translation>מקום משלי</translation>
        </message>
        <message>
            <source>Latitude (north positive)</source>
            <translation>קו רוחב (צפון חיובי)</translation>
        </message>
        <message>
            <source>Longitude (east positive)</source>
            <translation>קו אורך (מזרח חיובי)</translation>
        </message>
        <message>
            <source>Time zone</source>
            <translation>אזור זמן</translation>
        </message>
        <message>
            <source>The place is kept for you on this computer, never in the data file.</source>
            <translation>המקום נשמר עבורך במחשב זה בלבד, ולעולם לא בקובץ הנתונים.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>אישור</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ביטול</translation>
        </message>
        <message>
            <source>The latitude is a number from -90 to 90.</source>
            <translation>קו הרוחב הוא מספר מ־‎-90 עד 90.</translation>
        </message>
        <message>
            <source>The longitude is a number from -180 to 180.</source>
            <translation>קו האורך הוא מספר מ־‎-180 עד 180.</translation>
        </message>
        <message>
            <source>The time zone is not one known here. Choose one from the list.</source>
            <translation>אזור הזמן אינו מוכר כאן. יש לבחור אזור מהרשימה.</translation>
        </message>
        <message>
            <source>The place could not be saved. Check that your configuration folder can be written.</source>
            <translation>לא ניתן לשמור את המקום. יש לבדוק שאפשר לכתוב בתיקיית ההגדרות שלך.</translation>
        </message>
        <message>
            <source> minutes</source>
            <translation> דקות</translation>
        </message>
        <message>
            <source>A time of seeing this close to sunrise or sunset is not given an onah: ask your rabbi. 0: the clock always decides.</source>
            <translation>לשעת ראיה קרובה כל כך לזריחה או לשקיעה לא נקבעת עונה: יש לשאול את הרב. 0: השעון מכריע תמיד.</translation>
        </message>
        <message>
            <source>Onah from the clock: ask near sunrise and sunset within</source>
            <translation>עונה לפי השעון: לשאול סמוך לזריחה ולשקיעה בטווח של</translation>
        </message>
    </context>
    <context>
        <name>TCalendarExportDialog</name>
        <message>
            <source>Minutes of the alarm before each onah</source>
            <translation>דקות ההתראה לפני כל עונה</translation>
        </message>
        <message>
            <source>Export to calendar</source>
            <translation>ייצוא ללוח שנה</translation>
        </message>
        <message>
            <source>Reminder</source>
            <translation>תזכורת</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>הערה</translation>
        </message>
        <message>
            <source>Add the dates of the seeings</source>
            <translation>הוספת תאריכי הראיות</translation>
        </message>
        <message>
            <source>Describe each onah with its rule and its reason</source>
            <translation>תיאור כל עונה בכלל שלה ובסיבתה</translation>
        </message>
        <message>
            <source>An alarm before each onah begins</source>
            <translation>התראה לפני תחילת כל עונה</translation>
        </message>
        <message>
            <source> minutes before</source>
            <translation> דקות לפני</translation>
        </message>
        <message>
            <source>Title of each onah to keep</source>
            <translation>כותרת כל עונה לשמירה</translation>
        </message>
        <message>
            <source>Title of each seeing</source>
            <translation>כותרת כל ראיה</translation>
        </message>
        <message>
            <source>Times for %1: each onah from its start to its end.</source>
            <translation>שעות עבור %1: כל עונה מתחילתה ועד סופה.</translation>
        </message>
        <message>
            <source>No place is set (Tool, Place…): each onah is an all-day event, the night on the date of the evening on which it begins.</source>
            <translation>לא נבחר מקום (כלים, מקום…): כל עונה היא אירוע של יום שלם, והלילה בתאריך הערב שבו הוא מתחיל.</translation>
        </message>
        <message>
            <source>The file holds every onah to keep from today on, under titles that tell a stranger nothing. Import it into a calendar of its own. After a change, delete that calendar and import the new file: an onah no longer kept leaves a calendar only that way.</source>
            <translation>הקובץ מכיל כל עונה לשמירה מהיום והלאה, בכותרות שאינן מגלות דבר לזר. יש לייבא אותו ללוח שנה נפרד. לאחר שינוי יש למחוק את לוח השנה הזה ולייבא את הקובץ החדש: רק כך יוסרו עונות שאינן נשמרות עוד.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>אישור</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ביטול</translation>
        </message>
        <message>
            <source>night</source>
            <translation>לילה</translation>
        </message>
        <message>
            <source>day</source>
            <translation>יום</translation>
        </message>
        <message>
            <source>Add the days of the count</source>
            <translation>להוסיף את ימי הספירה</translation>
        </message>
        <message>
            <source>The earliest hefsek, each clean day and the night of immersion</source>
            <translation>היום המוקדם להפסק הטהרה, כל יום נקי וליל הטבילה</translation>
        </message>
        <message>
            <source>Task</source>
            <translation>משימה</translation>
        </message>
        <message>
            <source>To do</source>
            <translation>לעשות</translation>
        </message>
        <message>
            <source>Appointment</source>
            <translation>פגישה</translation>
        </message>
        <message>
            <source>Title of the earliest hefsek</source>
            <translation>כותרת הפסק הטהרה</translation>
        </message>
        <message>
            <source>Title of each clean day</source>
            <translation>כותרת כל יום נקי</translation>
        </message>
        <message>
            <source>Title of the night of immersion</source>
            <translation>כותרת ליל הטבילה</translation>
        </message>
    </context>
    <context>
        <name>Place</name>
        <message>
            <source>Jerusalem</source>
            <translation>ירושלים</translation>
        </message>
        <message>
            <source>Bnei Brak</source>
            <translation>בני ברק</translation>
        </message>
        <message>
            <source>Tel Aviv</source>
            <translation>תל אביב</translation>
        </message>
        <message>
            <source>Haifa</source>
            <translation>חיפה</translation>
        </message>
        <message>
            <source>Beit Shemesh</source>
            <translation>בית שמש</translation>
        </message>
        <message>
            <source>Safed</source>
            <translation>צפת</translation>
        </message>
        <message>
            <source>New York</source>
            <translation>ניו יורק</translation>
        </message>
        <message>
            <source>Lakewood</source>
            <translation>לייקווד</translation>
        </message>
        <message>
            <source>Monsey</source>
            <translation>מונסי</translation>
        </message>
        <message>
            <source>Los Angeles</source>
            <translation>לוס אנג'לס</translation>
        </message>
        <message>
            <source>Chicago</source>
            <translation>שיקגו</translation>
        </message>
        <message>
            <source>Miami</source>
            <translation>מיאמי</translation>
        </message>
        <message>
            <source>Toronto</source>
            <translation>טורונטו</translation>
        </message>
        <message>
            <source>Montreal</source>
            <translation>מונטריאול</translation>
        </message>
        <message>
            <source>London</source>
            <translation>לונדון</translation>
        </message>
        <message>
            <source>Manchester</source>
            <translation>מנצ'סטר</translation>
        </message>
        <message>
            <source>Antwerp</source>
            <translation>אנטוורפן</translation>
        </message>
        <message>
            <source>Paris</source>
            <translation>פריז</translation>
        </message>
        <message>
            <source>Zurich</source>
            <translation>ציריך</translation>
        </message>
        <message>
            <source>Johannesburg</source>
            <translation>יוהנסבורג</translation>
        </message>
        <message>
            <source>Melbourne</source>
            <translation>מלבורן</translation>
        </message>
        <message>
            <source>Buenos Aires</source>
            <translation>בואנוס איירס</translation>
        </message>
        <message>
            <source>Mexico City</source>
            <translation>מקסיקו סיטי</translation>
        </message>
    </context>
    <context>
        <name>OnahTimes</name>
        <message>
            <source>no time</source>
            <translation>אין שעה</translation>
        </message>
        <message>
            <source>No sunset in the coming days</source>
            <translation>אין שקיעה בימים הקרובים</translation>
        </message>
        <message>
            <source>Next sunset: %1</source>
            <translation>השקיעה הבאה: %1</translation>
        </message>
        <message>
            <source>Calendar files (*.ics)</source>
            <translation>קובצי לוח שנה (*.ics)</translation>
        </message>
        <message>
            <source>The calendar could not be written:
%1</source>
            <translation>לא ניתן לכתוב את לוח השנה:
%1</translation>
        </message>
        <message>
            <source>The calendar file was written:
%2

Onot to keep in it: %1.

Import it into a calendar of its own. After a change, delete that calendar and import the new file.</source>
            <translation>קובץ לוח השנה נכתב:
%2

עונות לשמירה שבו: %1.

יש לייבא אותו ללוח שנה נפרד. לאחר שינוי יש למחוק את לוח השנה הזה ולייבא את הקובץ החדש.</translation>
        </message>
    </context>
    <context>
        <name>QGuiApplication</name>
        <message>
            <source>QT_LAYOUT_DIRECTION</source>
            <translation>RTL</translation>
        </message>
    </context>
    <context>
        <name>FileMessages</name>
        <message>
            <source>The data file had been changed or damaged on the disk since the last save, so it was not made the backup: the backup still holds the seeings as they were saved before. The damaged file was kept as
%1
and the seeings were saved anew.</source>
            <translation>קובץ הנתונים שונה או נפגם בדיסק מאז השמירה הקודמת, ולכן לא נעשה לגיבוי: הגיבוי עדיין מחזיק את ימי הראיה כפי שנשמרו קודם. הקובץ הפגום נשמר בשם
%1
וימי הראיה נשמרו מחדש.</translation>
        </message>
        <message>
            <source>the disk is full</source>
            <translation>הדיסק מלא</translation>
        </message>
        <message>
            <source>the disk quota of the user is used up</source>
            <translation>מכסת הדיסק של המשתמש נוצלה עד תומה</translation>
        </message>
        <message>
            <source>the file would be larger than the system allows</source>
            <translation>הקובץ היה גדול יותר ממה שהמערכת מתירה</translation>
        </message>
        <message>
            <source>permission denied</source>
            <translation>אין הרשאה</translation>
        </message>
        <message>
            <source>the disk can only be read</source>
            <translation>הדיסק מיועד לקריאה בלבד</translation>
        </message>
        <message>
            <source>the file or its folder does not exist</source>
            <translation>הקובץ או התיקיה שלו אינם קיימים</translation>
        </message>
        <message>
            <source>a part of the path is not a folder</source>
            <translation>חלק מהנתיב אינו תיקיה</translation>
        </message>
        <message>
            <source>the disk could not read or write it</source>
            <translation>הדיסק לא הצליח לקרוא או לכתוב אותו</translation>
        </message>
        <message>
            <source>the file is read-only, and was left as it is</source>
            <translation>הקובץ מיועד לקריאה בלבד, והוא נשאר כפי שהיה</translation>
        </message>
        <message>
            <source>it is not a regular file</source>
            <translation>זהו אינו קובץ רגיל</translation>
        </message>
        <message>
            <source>it is one of the program&apos;s own files (the seeings, their backup, their export or the definitions); choose another name or folder</source>
            <translation>זהו אחד מקובצי התוכנה עצמה (ימי הראיה, הגיבוי שלהם, הייצוא שלהם או ההגדרות); יש לבחור שם או תיקיה אחרים</translation>
        </message>
        <message>
            <source>the copy of the seeings and the copy of the definitions (def.net) would be this one file; choose another name</source>
            <translation>העותק של ימי הראיה והעותק של ההגדרות (def.net) היו נכתבים לאותו קובץ; יש לבחור שם אחר</translation>
        </message>
        <message>
            <source>The data file
%1
is missing, empty or cannot be read, but its backup
%2
holds %3 seeings.

Put the backup back in place of the data file?

Choose No to start without seeings; the backup is kept.</source>
            <translation>קובץ הנתונים
%1
חסר, ריק או שאינו ניתן לקריאה, אך הגיבוי שלו
%2
מכיל %3 ימי ראיה.

להחזיר את הגיבוי במקום קובץ הנתונים?

בחירה ב"לא" תפתח את התוכנה ללא ימי ראיה; הגיבוי נשמר.</translation>
        </message>
        <message>
            <source>The backup could not be put back:
%1</source>
            <translation>לא ניתן היה להחזיר את הגיבוי:
%1</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>The file
%1
holds %2 seeings, more than any lifetime could: it is probably damaged, or no data file of this program. Reckoning it could take hours.

Open it anyway?</source>
            <translation>הקובץ
%1
מכיל %2 ימי ראיה, יותר ממה שייתכן בחיים שלמים: כנראה שהוא פגום, או שאינו קובץ נתונים של תוכנה זו. החישוב שלו עלול להימשך שעות.

לפתוח אותו בכל זאת?</translation>
        </message>
        <message>
            <source>Choose No to end the program; nothing is written.</source>
            <translation>בחירה ב"לא" תסגור את התוכנה; דבר לא ייכתב.</translation>
        </message>
        <message>
            <source>Choose No to keep the seeings that are open now.</source>
            <translation>בחירה ב"לא" תשאיר את ימי הראיה הפתוחים כעת.</translation>
        </message>
        <message>
            <source>it has %1 bytes, fewer than the 144 of the header</source>
            <translation>יש בו %1 בתים, פחות מ־144 הבתים של הכותרת</translation>
        </message>
        <message>
            <source>its records would begin at byte %1, inside the 144-byte header</source>
            <translation>הרשומות שלו היו מתחילות בבית %1, בתוך הכותרת בת 144 הבתים</translation>
        </message>
        <message>
            <source>its records would begin at byte %1, beyond its end</source>
            <translation>הרשומות שלו היו מתחילות בבית %1, מעבר לסופו</translation>
        </message>
        <message>
            <source>it ends in part of a 28-byte record, from byte %1</source>
            <translation>הוא מסתיים בחלק של רשומה בת 28 בתים, מהבית %1</translation>
        </message>
        <message>
            <source>the record at byte %1 does not begin with its size, 28</source>
            <translation>הרשומה שבבית %1 אינה מתחילה בגודלה, 28</translation>
        </message>
        <message>
            <source>The file
%1
is not a data file of the old layout: %2.</source>
            <translation>הקובץ
%1
אינו קובץ נתונים במבנה הישן: %2.</translation>
        </message>
        <message>
            <source>The file
%1
is not a data file of this program: %2.</source>
            <translation>הקובץ
%1
אינו קובץ נתונים של תוכנה זו: %2.</translation>
        </message>
        <message>
            <source>It is a data file of the current layout: open it with the Open command.</source>
            <translation>זהו קובץ נתונים במבנה הנוכחי: יש לפתוח אותו בפקודה "פתיחה".</translation>
        </message>
        <message>
            <source>It is a data file of the old layout: open it with the OpenOld command.</source>
            <translation>זהו קובץ נתונים במבנה הישן: יש לפתוח אותו בפקודה "פתיחת קובץ במבנה הישן".</translation>
        </message>
        <message>
            <source>Its backup
%1
holds %2 seeings.

Put the backup back in place of the data file?</source>
            <translation>הגיבוי שלו
%1
מכיל %2 ימי ראיה.

להחזיר את הגיבוי במקום קובץ הנתונים?</translation>
        </message>
        <message>
            <source>The program ends without writing anything, so that the file stays as it is. To start, move the file out of its folder (the program then starts without seeings), or put a data file of this program in its place.</source>
            <translation>התוכנה נסגרת בלי לכתוב דבר, כדי שהקובץ יישאר כפי שהוא. כדי להתחיל, יש להוציא את הקובץ מהתיקיה שלו (התוכנה תיפתח אז ללא ימי ראיה), או לשים במקומו קובץ נתונים של תוכנה זו.</translation>
        </message>
        <message>
            <source>Nothing was opened or written; the seeings that are open now are kept.</source>
            <translation>דבר לא נפתח ולא נכתב; ימי הראיה הפתוחים כעת נשארים.</translation>
        </message>
        <message>
            <source>The seeings could not be saved to the file
%1
%2

The change is kept in the program until it is closed, but the file still holds the seeings as they were before it. Check that the folder exists, can be written and has free space.</source>
            <translation>לא ניתן היה לשמור את ימי הראיה בקובץ
%1
%2

השינוי נשמר בתוכנה עד לסגירתה, אך הקובץ מכיל את ימי הראיה כפי שהיו לפניו. יש לבדוק שהתיקיה קיימת, שמותר לכתוב בה ושיש מקום פנוי בדיסק.</translation>
        </message>
        <message>
            <source>The seeings could not be saved to the file
%1
%2

Check that the folder exists, can be written and has free space.</source>
            <translation>לא ניתן היה לשמור את ימי הראיה בקובץ
%1
%2

יש לבדוק שהתיקיה קיימת, שמותר לכתוב בה ושיש מקום פנוי בדיסק.</translation>
        </message>
        <message>
            <source>The export of the seeings could not be written:
%1</source>
            <translation>לא ניתן היה לכתוב את הייצוא של ימי הראיה:
%1</translation>
        </message>
        <message>
            <source>Nothing was saved at
%1

%2</source>
            <translation>דבר לא נשמר ב־
%1

%2</translation>
        </message>
        <message>
            <source>The Save command could not make every copy at
%1

%2</source>
            <translation>פקודת השמירה לא הצליחה ליצור את כל העותקים ב־
%1

%2</translation>
        </message>
        <message>
            <source>it is sealed by a passphrase other than the one of the record now open</source>
            <translation>הוא חתום בסיסמה אחרת מזו של הרשומה הפתוחה עכשיו</translation>
        </message>
        <message>
            <source>If you choose Yes, the file now in its place is kept beside it, as
%1</source>
            <translation>אם תבחרי כן, הקובץ שנמצא עכשיו במקומו יישמר לצדו, בשם
%1</translation>
        </message>
    </context>
    <context>
        <name>DamagedSealMessages</name>
        <message>
            <source>The data file
%1
is damaged: it has %2 bytes, more than the %3 of the largest sealed record, so it is not read.</source>
            <translation>קובץ הנתונים
%1
פגום: יש בו %2 בתים, יותר מ־%3 של הרשומה החתומה הגדולה ביותר, ולכן אינו נקרא.</translation>
        </message>
        <message>
            <source>The data file
%1
is damaged: the recovery code opens its key, but its content has been changed since it was sealed, so nothing is read from it.</source>
            <translation>קובץ הנתונים
%1
פגום: קוד השחזור פותח את המפתח שלו, אבל תוכנו שונה מאז שנחתם, ולכן דבר לא נקרא ממנו.</translation>
        </message>
        <message>
            <source>The data file
%1
is damaged: your passphrase opens its key, but its content has been changed since it was sealed, so nothing is read from it.</source>
            <translation>קובץ הנתונים
%1
פגום: משפט הסיסמה שלך פותח את המפתח שלו, אבל תוכנו שונה מאז שנחתם, ולכן דבר לא נקרא ממנו.</translation>
        </message>
        <message>
            <source>The recovery code does not open the data file
%1
but it opens the key of its backup: the data file is damaged (its sealed header has been changed).</source>
            <translation>קוד השחזור אינו פותח את קובץ הנתונים
%1
אבל הוא פותח את המפתח של הגיבוי שלו: קובץ הנתונים פגום (הכותרת החתומה שלו שונתה).</translation>
        </message>
        <message>
            <source>Your passphrase does not open the data file
%1
but it opens the key of its backup: the data file is damaged (its sealed header has been changed).</source>
            <translation>משפט הסיסמה שלך אינו פותח את קובץ הנתונים
%1
אבל הוא פותח את המפתח של הגיבוי שלו: קובץ הנתונים פגום (הכותרת החתומה שלו שונתה).</translation>
        </message>
        <message>
            <source>The data file
%1
is damaged: it is shorter than a sealed data file can be.</source>
            <translation>קובץ הנתונים
%1
פגום: הוא קצר ממה שקובץ נתונים חתום יכול להיות.</translation>
        </message>
        <message>
            <source>The data file
%1
is damaged: its sealed header has been changed.</source>
            <translation>קובץ הנתונים
%1
פגום: הכותרת החתומה שלו שונתה.</translation>
        </message>
        <message>
            <source>The data file
%1
is sealed in a way this version of the program does not know.</source>
            <translation>קובץ הנתונים
%1
חתום בדרך שגרסה זו של התוכנה אינה מכירה.</translation>
        </message>
        <message>
            <source>The data file
%1
could not be opened: the encryption library failed (there may not be enough memory).</source>
            <translation>קובץ הנתונים
%1
לא נפתח: ספריית ההצפנה נכשלה (ייתכן שאין די זיכרון).</translation>
        </message>
        <message>
            <source>Its backup
%1
opens, and holds %2 seeings.</source>
            <translation>הגיבוי שלו
%1
נפתח, ומכיל %2 ימי ראיה.</translation>
        </message>
        <message>
            <source>It has no sealed backup
%1
to put in its place.</source>
            <translation>אין לו גיבוי חתום
%1
שאפשר להחזיר במקומו.</translation>
        </message>
        <message>
            <source>Its backup
%1
is damaged as well.</source>
            <translation>גם הגיבוי שלו
%1
פגום.</translation>
        </message>
        <message>
            <source>Its backup
%1
does not open either: it may be sealed under an earlier passphrase, or damaged as well.</source>
            <translation>גם הגיבוי שלו
%1
אינו נפתח: ייתכן שהוא חתום במשפט סיסמה קודם, או שגם הוא פגום.</translation>
        </message>
        <message>
            <source>Its backup
%1
cannot be opened either.</source>
            <translation>גם הגיבוי שלו
%1
אינו ניתן לפתיחה.</translation>
        </message>
        <message>
            <source>Nothing was written: both files are kept as they are.</source>
            <translation>דבר לא נכתב: שני הקבצים נשארים כפי שהם.</translation>
        </message>
        <message>
            <source>Put the backup back in place of the data file? The damaged file is kept beside it, as
%1</source>
            <translation>להחזיר את הגיבוי במקום קובץ הנתונים? הקובץ הפגום יישמר לצידו, בשם
%1</translation>
        </message>
        <message>
            <source>Choose No to leave both files as they are; nothing is written.</source>
            <translation>בחירה ב"לא" תשאיר את שני הקבצים כפי שהם; דבר לא ייכתב.</translation>
        </message>
        <message>
            <source>The backup could not be put back:
%1

The data file is kept as it was.</source>
            <translation>לא ניתן היה להחזיר את הגיבוי:
%1

קובץ הנתונים נשאר כפי שהיה.</translation>
        </message>
    </context>
    <context>
        <name>PrintCodeMessages</name>
        <message>
            <source>The recovery code could not be printed: the printer or the file refused the page.</source>
            <translation>לא ניתן היה להדפיס את קוד השחזור: המדפסת או הקובץ לא קיבלו את הדף.</translation>
        </message>
        <message>
            <source>The recovery code could not be written to the file:
%1</source>
            <translation>לא ניתן היה לכתוב את קוד השחזור לקובץ:
%1</translation>
        </message>
    </context>
    <context>
        <name>PrintMonth</name>
        <message>
            <source>night and day</source>
            <translation>לילה ויום</translation>
        </message>
        <message>
            <source>the evening</source>
            <translation>בערב</translation>
        </message>
        <message>
            <source>night</source>
            <translation>לילה</translation>
        </message>
        <message>
            <source>day</source>
            <translation>יום</translation>
        </message>
        <message>
            <source>a seeing at night</source>
            <translation>ראיה בלילה</translation>
        </message>
        <message>
            <source>a seeing by day</source>
            <translation>ראיה ביום</translation>
        </message>
        <message>
            <source>an onah to keep</source>
            <translation>עונת פרישה</translation>
        </message>
        <message>
            <source>Or Zarua: the onah before it</source>
            <translation>אור זרוע: העונה שלפניה</translation>
        </message>
        <message>
            <source>another concern: ask a rabbi</source>
            <translation>חשש אחר: שאלת חכם</translation>
        </message>
        <message>
            <source>In each day the night is the right half and the day the left half.</source>
            <translation>בכל יום הלילה בחצי הימני והיום בחצי השמאלי.</translation>
        </message>
        <message>
            <source>Days to keep</source>
            <translation>עונות הפרישה בחודש</translation>
        </message>
        <message>
            <source>No day to keep falls in this month.</source>
            <translation>בחודש זה אין עונות לפרישה.</translation>
        </message>
        <message>
            <source>Hebrew date</source>
            <translation>תאריך עברי</translation>
        </message>
        <message>
            <source>Weekday</source>
            <translation>יום</translation>
        </message>
        <message>
            <source>Civil date</source>
            <translation>תאריך לועזי</translation>
        </message>
        <message>
            <source>Onah</source>
            <translation>עונה</translation>
        </message>
        <message>
            <source>Rule</source>
            <translation>ווסת</translation>
        </message>
        <message>
            <source>Times</source>
            <translation>שעות</translation>
        </message>
        <message>
            <source>Days to keep (continued)</source>
            <translation>עונות הפרישה בחודש (המשך)</translation>
        </message>
        <message>
            <source>Continued on the next page.</source>
            <translation>המשך בדף הבא.</translation>
        </message>
        <message>
            <source>Name: %1</source>
            <translation>שם: %1</translation>
        </message>
        <message>
            <source>Custom: %1</source>
            <translation>השיטה: %1</translation>
        </message>
        <message>
            <source>Or Zarua of the day onah after it</source>
            <translation>אור זרוע לעונת היום שאחריה</translation>
        </message>
        <message>
            <source>Or Zarua of the night after it</source>
            <translation>אור זרוע לעונת הלילה שאחריה</translation>
        </message>
        <message>
            <source>the hefsek, before sunset</source>
            <translation>הפסק הטהרה, לפני השקיעה</translation>
        </message>
        <message>
            <source>the earliest day of the hefsek</source>
            <translation>היום המוקדם להפסק הטהרה</translation>
        </message>
        <message>
            <source>clean days 1 to 7</source>
            <translation>שבעה נקיים, 1 עד 7</translation>
        </message>
        <message>
            <source>the night of immersion, after nightfall</source>
            <translation>ליל הטבילה, אחרי צאת הכוכבים</translation>
        </message>
        <message>
            <source>A count opens</source>
            <translation>ספירה נפתחת</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>ספירה</translation>
        </message>
        <message>
            <source>The count to immersion</source>
            <translation>הספירה עד הטבילה</translation>
        </message>
        <message>
            <source>The count to immersion (continued)</source>
            <translation>הספירה עד הטבילה (המשך)</translation>
        </message>
        <message>
            <source>The hefsek</source>
            <translation>הפסק הטהרה</translation>
        </message>
        <message>
            <source>The earliest day of the hefsek</source>
            <translation>היום המוקדם להפסק הטהרה</translation>
        </message>
        <message>
            <source>Clean day %1 of 7</source>
            <translation>יום נקי %1 מתוך 7</translation>
        </message>
        <message>
            <source>The night of immersion</source>
            <translation>ליל הטבילה</translation>
        </message>
        <message>
            <source>before %1</source>
            <translation>לפני %1</translation>
        </message>
        <message>
            <source>after %1</source>
            <translation>אחרי %1</translation>
        </message>
    </context>
    <context>
        <name>SeeingsFiles</name>
        <message>
            <source>Tables of seeings (*.csv *.txt)</source>
            <translation>טבלאות ראיות (*.csv *.txt)</translation>
        </message>
        <message>
            <source>All files (*)</source>
            <translation>כל הקבצים (*)</translation>
        </message>
        <message>
            <source>Export seeings</source>
            <translation>ייצוא ראיות</translation>
        </message>
        <message>
            <source>Import seeings</source>
            <translation>ייבוא ראיות</translation>
        </message>
        <message>
            <source>The seeings could not be written to the file
%1

%2</source>
            <translation>לא ניתן היה לכתוב את הראיות לקובץ
%1

%2</translation>
        </message>
        <message>
            <source>%1 seeings written to %2</source>
            <translation>%1 ראיות נכתבו אל %2</translation>
        </message>
    </context>
    <context>
        <name>TImportPreview</name>
        <message>
            <source>Import seeings</source>
            <translation>ייבוא ראיות</translation>
        </message>
        <message>
            <source>File: %1</source>
            <translation>קובץ: %1</translation>
        </message>
        <message>
            <source>Nothing will be changed.</source>
            <translation>דבר לא ישתנה.</translation>
        </message>
        <message>
            <source>This is the program's own export: it holds no length and no kind, so each seeing is taken as a regular seeing of %1 days.</source>
            <translation>זהו קובץ הייצוא של התוכנה: אין בו אורך ראיה וסוג, ולכן כל ראיה נקלטת כראיה רגילה באורך %1 ימים.</translation>
        </message>
        <message>
            <source>New seeings, to be added: %1</source>
            <translation>ראיות חדשות שיתווספו: %1</translation>
        </message>
        <message>
            <source>Already in the list (the same day and onah), skipped: %1</source>
            <translation>כבר ברשימה (אותו יום ואותה עונה), ידלגו עליהן: %1</translation>
        </message>
        <message>
            <source>Repeated in the file, skipped: %1</source>
            <translation>חוזרות בקובץ, ידלגו עליהן: %1</translation>
        </message>
        <message>
            <source>Lines that could not be read: %1</source>
            <translation>שורות שלא ניתן היה לקרוא: %1</translation>
        </message>
        <message>
            <source>No line of the file could be read: nothing will be changed.</source>
            <translation>אף שורה בקובץ לא נקראה: דבר לא ישתנה.</translation>
        </message>
        <message>
            <source>Every seeing of the file is in the list already: nothing will be changed.</source>
            <translation>כל הראיות שבקובץ כבר ברשימה: דבר לא ישתנה.</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>שורה</translation>
        </message>
        <message>
            <source>Civil date</source>
            <translation>תאריך לועזי</translation>
        </message>
        <message>
            <source>Hebrew date</source>
            <translation>תאריך עברי</translation>
        </message>
        <message>
            <source>Onah</source>
            <translation>עונה</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>אורך</translation>
        </message>
        <message>
            <source>Kind</source>
            <translation>סוג</translation>
        </message>
        <message>
            <source>Why it could not be read</source>
            <translation>מדוע לא נקראה</translation>
        </message>
        <message>
            <source>and %1 more lines</source>
            <translation>ועוד %1 שורות</translation>
        </message>
        <message>
            <source>Add %1 seeings</source>
            <translation>הוספת %1 ראיות</translation>
        </message>
        <message>
            <source>Of these, dated after today and so not ticked: %1. Tick such a row to add its seeing all the same.</source>
            <translation>מהן, מתוארכות אחרי היום ולכן אינן מסומנות: %1. יש לסמן שורה כזו כדי להוסיף את הראיה בכל זאת.</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>הערה</translation>
        </message>
        <message>
            <source>after today</source>
            <translation>אחרי היום</translation>
        </message>
        <message>
            <source>The date %1 is after today, %2: the seeing is not added unless this row is ticked.</source>
            <translation>התאריך %1 הוא אחרי היום, %2: הראיה לא תתווסף אלא אם שורה זו מסומנת.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ביטול</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>סגירה</translation>
        </message>
        <message>
            <source>Seeings to add</source>
            <translation>ראיות שיתווספו</translation>
        </message>
        <message>
            <source>Lines that could not be read</source>
            <translation>שורות שלא נקראו</translation>
        </message>
        <message>
            <source>The line is not UTF-8 text: the file was saved in another encoding. Save it from the spreadsheet as CSV in UTF-8.</source>
            <translation>השורה אינה טקסט UTF-8: הקובץ נשמר בקידוד אחר. יש לשמור אותו מהגיליון כ-CSV בקידוד UTF-8.</translation>
        </message>
        <message>
            <source>The line has %1 fields; a seeing needs 6: civil date, Hebrew date, day number, onah, length and kind.</source>
            <translation>בשורה %1 שדות; לראיה נדרשים 6: תאריך לועזי, תאריך עברי, מספר יום, עונה, אורך וסוג.</translation>
        </message>
        <message>
            <source>A quoted field is not closed before the end of the file.</source>
            <translation>שדה שנפתח במירכאות לא נסגר עד סוף הקובץ.</translation>
        </message>
        <message>
            <source>There is text between a closing quote and the next separator.</source>
            <translation>יש טקסט בין מירכאות סוגרות לבין המפריד הבא.</translation>
        </message>
        <message>
            <source>The line has neither a civil date nor a day number.</source>
            <translation>אין בשורה תאריך לועזי ולא מספר יום.</translation>
        </message>
        <message>
            <source>"%1" is not a civil date written as YYYY-MM-DD.</source>
            <translation>"%1" אינו תאריך לועזי בכתיב YYYY-MM-DD.</translation>
        </message>
        <message>
            <source>"%1" is not a day number.</source>
            <translation>"%1" אינו מספר יום.</translation>
        </message>
        <message>
            <source>The day number %1 is not the day number of the civil date of the line.</source>
            <translation>מספר היום %1 אינו מספר היום של התאריך הלועזי שבשורה.</translation>
        </message>
        <message>
            <source>The date %1 is outside the years the program reckons, from %2 to %3.</source>
            <translation>התאריך %1 מחוץ לשנים שהתוכנה מחשבת, מ-%2 עד %3.</translation>
        </message>
        <message>
            <source>"%1" is not an onah: write night or day (לילה or יום).</source>
            <translation>"%1" אינו עונה: יש לכתוב לילה או יום (night או day).</translation>
        </message>
        <message>
            <source>"%1" is not a length: write a whole number of days from %2 to %3.</source>
            <translation>"%1" אינו אורך: יש לכתוב מספר שלם של ימים מ-%2 עד %3.</translation>
        </message>
        <message>
            <source>"%1" is not a kind of seeing: write regular, not for calculation or birth (רגיל, ראיה לא לחישוב or תאריך לידה).</source>
            <translation>"%1" אינו סוג ראיה: יש לכתוב רגיל, ראיה לא לחישוב או תאריך לידה (regular, not for calculation או birth).</translation>
        </message>
        <message>
            <source>Only the first %1 seeings of a file are read: this line and those after it were not.</source>
            <translation>נקראות רק %1 הראיות הראשונות של קובץ: שורה זו והשורות שאחריה לא נקראו.</translation>
        </message>
        <message>
            <source>The file cannot be read: it is missing, cannot be opened, or is no regular file.</source>
            <translation>לא ניתן לקרוא את הקובץ: הוא חסר, אינו נפתח או אינו קובץ רגיל.</translation>
        </message>
        <message>
            <source>The file is larger than %1 KiB, far more than any record of seeings: nothing was read.</source>
            <translation>הקובץ גדול מ-%1 KiB, הרבה יותר מכל רישום של ראיות: דבר לא נקרא.</translation>
        </message>
        <message>
            <source>The file holds no line.</source>
            <translation>אין בקובץ אף שורה.</translation>
        </message>
        <message>
            <source>The file is UTF-16 text but not the program's own export: save it as CSV in UTF-8.</source>
            <translation>הקובץ הוא טקסט UTF-16 אך אינו קובץ הייצוא של התוכנה: יש לשמור אותו כ-CSV בקידוד UTF-8.</translation>
        </message>
        <message>
            <source>The file is not a text table (it holds NUL bytes): choose a CSV file.</source>
            <translation>הקובץ אינו טבלת טקסט (יש בו בתים NUL): יש לבחור קובץ CSV.</translation>
        </message>
            <message>
            <source>A row with a time is read as the date and the time on the clock at your place: a seeing after sunset belongs to the night of the next day.</source>
            <translation>שורה שיש בה שעה נקראת כתאריך ושעה בשעון במקומך: ראיה אחרי השקיעה שייכת ללילה של היום שאחריו.</translation>
        </message>
        <message>
            <source>Rows whose onah the clock cannot tell, marked, not ticked until you choose their onah: %1. Where it is close to sunset or sunrise, ask your rabbi.</source>
            <translation>שורות שהשעון אינו יכול לקבוע את עונתן, מסומנות, ואינן מסומנות להוספה עד שתבחרי את עונתן: %1. כשהשעה סמוכה לשקיעה או לזריחה, יש לשאול את הרב.</translation>
        </message>
        <message>
            <source>From the clock</source>
            <translation>לפי השעון</translation>
        </message>
        <message>
            <source>choose the onah</source>
            <translation>יש לבחור עונה</translation>
        </message>
        <message>
            <source>choose…</source>
            <translation>בחירה…</translation>
        </message>
        <message>
            <source>Onah of line %1</source>
            <translation>עונת שורה %1</translation>
        </message>
        <message>
            <source>in the list already</source>
            <translation>כבר ברשימה</translation>
        </message>
        <message>
            <source>%1: no place is set, so the sun cannot tell the onah. Choose it, or set your place (Tool, Place…) and import again.</source>
            <translation>%1: לא נקבע מקום, ולכן אי אפשר לקבוע את העונה לפי השמש. יש לבחור אותה, או לקבוע מקום (כלים, מקום…) ולייבא שוב.</translation>
        </message>
        <message>
            <source>%1: the table says %2, but by the sun (sunrise %3, sunset %4) it is %5: choose the onah.</source>
            <translation>%1: בטבלה כתוב %2, אבל לפי השמש (זריחה %3, שקיעה %4) זו עונת %5: יש לבחור את העונה.</translation>
        </message>
        <message>
            <source>%1: between sunrise (%2) and sunset (%3): the day.</source>
            <translation>%1: בין הזריחה (%2) לשקיעה (%3): עונת יום.</translation>
        </message>
        <message>
            <source>%1: before sunrise (%2): the night.</source>
            <translation>%1: לפני הזריחה (%2): עונת לילה.</translation>
        </message>
        <message>
            <source>%1: after sunset (%2): the night of the next day.</source>
            <translation>%1: אחרי השקיעה (%2): הלילה של היום שאחריו.</translation>
        </message>
        <message>
            <source>"%1" is not a time: write it as H:MM or HH:MM on a 24-hour clock, such as 18:40.</source>
            <translation>"%1" אינו שעה: יש לכתוב H:MM או HH:MM בשעון של 24 שעות, למשל 18:40.</translation>
        </message>
</context>
    <context>
        <name>TPrintMonthDialog</name>
        <message>
            <source>Print month</source>
            <translation>הדפסת חודש</translation>
        </message>
        <message>
            <source>Print the name in the header</source>
            <translation>הדפסת השם בראש הדף</translation>
        </message>
        <message>
            <source>Year</source>
            <translation>שנה</translation>
        </message>
        <message>
            <source>First month</source>
            <translation>חודש ראשון</translation>
        </message>
        <message>
            <source>Months, each from a new page</source>
            <translation>חודשים, כל חודש מדף חדש</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>תצוגה לפני הדפסה</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ביטול</translation>
        </message>
        <message>
            <source>The months could not be printed: the printer or the file refused the pages.</source>
            <translation>לא ניתן היה להדפיס את החודשים: המדפסת או הקובץ לא קיבלו את הדפים.</translation>
        </message>
        <message>
            <source>The months could not be written to the file:
%1</source>
            <translation>לא ניתן היה לכתוב את החודשים לקובץ:
%1</translation>
        </message>
    </context>
    <context>
        <name>ChangeAccount</name>
        <message>
            <source>A seeing of this date and onah is recorded already.</source>
            <translation>ראיה בתאריך ובעונה אלה כבר רשומה.</translation>
        </message>
        <message>
            <source>The seeing to change is no longer in the record.</source>
            <translation>הראיה שיש לשנות כבר אינה ברשומה.</translation>
        </message>
        <message>
            <source>No onah to keep and no veset would change.</source>
            <translation>שום עונה לשמירה ושום וסת לא ישתנו.</translation>
        </message>
        <message>
            <source>A veset would become fixed:</source>
            <translation>וסת ייקבע:</translation>
        </message>
        <message>
            <source>A veset would be uprooted:</source>
            <translation>וסת ייעקר:</translation>
        </message>
        <message>
            <source>A veset would be cancelled:</source>
            <translation>וסת יבוטל:</translation>
        </message>
        <message>
            <source>Onot to keep it would add:</source>
            <translation>עונות לשמירה שיתווספו:</translation>
        </message>
        <message>
            <source>Onot to keep it would lift:</source>
            <translation>עונות לשמירה שיוסרו:</translation>
        </message>
        <message>
            <source>A veset became fixed: %1</source>
            <translation>נקבע וסת: %1</translation>
        </message>
        <message>
            <source>A veset was uprooted: %1</source>
            <translation>נעקר וסת: %1</translation>
        </message>
        <message>
            <source>kept because the flow of %1 days covers its day: if it lasted fewer days, this veset would be uprooted (%2)</source>
            <translation>נשאר קבוע כי זיבה של %1 ימים מכסה את יומו: אילו נמשכה פחות ימים, הווסת הזה היה נעקר (%2)</translation>
        </message>
        <message>
            <source>fixed because the flow of %1 days covers its day: if it lasted fewer days, this veset would not be fixed (%2)</source>
            <translation>נקבע כי זיבה של %1 ימים מכסה את יומו: אילו נמשכה פחות ימים, הווסת הזה לא היה נקבע (%2)</translation>
        </message>
        <message>
            <source>uprooted because the flow lasted %1 days: if it lasted fewer days, this veset would stay fixed (%2)</source>
            <translation>נעקר כי הזיבה נמשכה %1 ימים: אילו נמשכה פחות ימים, הווסת הזה היה נשאר קבוע (%2)</translation>
        </message>
    </context>
    <context>
        <name>SealMessages</name>
        <message>
            <source>Sealing encrypts the record with your passphrase. Without the passphrase or the recovery code shown after sealing, the record cannot be opened by anyone, this program included: nobody can recover it for you.

Copies made earlier are not touched: exports, the Save command's copies and copies on other disks stay as they are, in the clear. A disk may also keep old blocks of the plain file after it is replaced.</source>
            <translation>החתימה מצפינה את הרשומה בסיסמה שלך. בלי הסיסמה או קוד השחזור שיוצג אחרי החתימה, איש לא יוכל לפתוח את הרשומה, גם לא התוכנה הזאת: אף אחד לא יוכל לשחזר אותה בשבילך.

עותקים שנעשו קודם לא ישתנו: קובצי ייצוא, העותקים של פקודת השמירה ועותקים בכוננים אחרים נשארים כמו שהם, גלויים. גם כונן עלול לשמור גושים ישנים של הקובץ הגלוי אחרי שהוחלף.</translation>
        </message>
        <message>
            <source>Passphrase</source>
            <translation>סיסמה</translation>
        </message>
        <message>
            <source>Up to %1 characters; a few words are easier to keep than one short word.</source>
            <translation>עד %1 תווים; כמה מילים קל יותר לזכור ממילה קצרה אחת.</translation>
        </message>
        <message>
            <source>Type a passphrase.</source>
            <translation>יש להקליד סיסמה.</translation>
        </message>
        <message>
            <source>Recovery code</source>
            <translation>קוד שחזור</translation>
        </message>
        <message>
            <source>Your record is sealed. This is its recovery code; it is shown this once. Write it down or print it now, and keep it apart from the passphrase: with it you can open the record and set a new passphrase if the passphrase is forgotten.</source>
            <translation>הרשומה שלך חתומה. זה קוד השחזור שלה, והוא מוצג הפעם בלבד. יש לרשום או להדפיס אותו עכשיו ולשמור אותו בנפרד מהסיסמה: בעזרתו אפשר לפתוח את הרשומה ולקבוע סיסמה חדשה אם הסיסמה נשכחה.</translation>
        </message>
        <message>
            <source>Print…</source>
            <translation>הדפסה…</translation>
        </message>
        <message>
            <source>ZirvanDate: recovery code of the sealed record</source>
            <translation>ZirvanDate: קוד השחזור של הרשומה החתומה</translation>
        </message>
        <message>
            <source>The record could not be sealed: the encryption library failed. Nothing was changed.</source>
            <translation>לא ניתן היה לחתום את הרשומה: ספריית ההצפנה נכשלה. דבר לא שונה.</translation>
        </message>
        <message>
            <source>The record could not be sealed:
%1

It is kept as it was.</source>
            <translation>לא ניתן היה לחתום את הרשומה:
%1

היא נשמרת כפי שהייתה.</translation>
        </message>
        <message>
            <source>Not every file of the record could be sealed:
%1

The record stays sealed in the program; the file is sealed at the next sign-in once the folder can be written.</source>
            <translation>לא כל קובצי הרשומה נחתמו:
%1

הרשומה נשארת חתומה בתוכנה; הקובץ ייחתם בכניסה הבאה, כשאפשר יהיה לכתוב בתיקייה.</translation>
        </message>
        <message>
            <source>The record is sealed already.</source>
            <translation>הרשומה כבר חתומה.</translation>
        </message>
        <message>
            <source>Seal the record</source>
            <translation>חתימת הרשומה</translation>
        </message>
        <message>
            <source>The record is not sealed: seal it first (Tool, Seal the record…).</source>
            <translation>הרשומה אינה חתומה: יש לחתום אותה קודם (כלים, חתימת הרשומה…).</translation>
        </message>
        <message>
            <source>Change passphrase</source>
            <translation>החלפת סיסמה</translation>
        </message>
        <message>
            <source>The record is sealed anew under a new key, with the new passphrase and a new recovery code, shown once: the old passphrase and the old code open nothing saved after the change. Copies made earlier (a Save copy, a backup of the disk) still open with the old passphrase or code.</source>
            <translation>הרשומה נחתמת מחדש במפתח חדש, בסיסמה החדשה ובקוד שחזור חדש שיוצג פעם אחת: הסיסמה הישנה והקוד הישן לא יפתחו דבר ממה שיישמר אחרי ההחלפה. עותקים שנעשו קודם (עותק שמירה, גיבוי של הדיסק) עדיין נפתחים בסיסמה הישנה או בקוד הישן.</translation>
        </message>
        <message>
            <source>The passphrase could not be changed.</source>
            <translation>לא ניתן היה להחליף את הסיסמה.</translation>
        </message>
        <message>
            <source>The new passphrase could not be written:
%1</source>
            <translation>לא ניתן היה לכתוב את הסיסמה החדשה:
%1</translation>
        </message>
        <message>
            <source>The recovery code of the record:</source>
            <translation>קוד השחזור של הרשומה:</translation>
        </message>
        <message>
            <source>The recovery code does not open the record.</source>
            <translation>קוד השחזור אינו פותח את הרשומה.</translation>
        </message>
        <message>
            <source>Your record is kept in the clear, behind a password of 8 characters. Seal it with a passphrase now?

</source>
            <translation>הרשומה שלך שמורה גלויה, מאחורי סיסמה של 8 תווים. לחתום אותה עכשיו בסיסמה?

</translation>
        </message>
        <message>
            <source>

You can seal it later with Tool, Seal the record…</source>
            <translation>

אפשר לחתום אותה גם מאוחר יותר, בכלים, חתימת הרשומה…</translation>
        </message>
        <message>
            <source>Lock when left</source>
            <translation>נעילה בהיעדרות</translation>
        </message>
        <message>
            <source>Minutes without use after which a sealed record is hidden and the passphrase asked again (0: never):</source>
            <translation>דקות ללא שימוש שאחריהן רשומה חתומה מוסתרת והסיסמה נדרשת שוב (0: לעולם לא):</translation>
        </message>
        <message>
            <source>Your record is sealed, but this writes your dates in the clear: anyone who can read the file or the paper can read them. This is asked once until the program is closed.

Go on?</source>
            <translation>הרשומה שלך חתומה, אבל פעולה זו כותבת את התאריכים שלך בגלוי: כל מי שיכול לקרוא את הקובץ או את הדף יכול לקרוא אותם. השאלה נשאלת פעם אחת עד לסגירת התוכנה.

להמשיך?</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>אישור סיסמה</translation>
        </message>
        <message>
            <source>Current passphrase</source>
            <translation>הסיסמה הנוכחית</translation>
        </message>
        <message>
            <source>Type the current passphrase of the record:</source>
            <translation>הקלידי את הסיסמה הנוכחית של הרשומה:</translation>
        </message>
        <message>
            <source>I have the recovery code instead</source>
            <translation>יש לי את קוד השחזור במקומה</translation>
        </message>
        <message>
            <source>Type the recovery code of the record:</source>
            <translation>הקלידי את קוד השחזור של הרשומה:</translation>
        </message>
        <message>
            <source>This is not the current passphrase of the record.</source>
            <translation>זו אינה הסיסמה הנוכחית של הרשומה.</translation>
        </message>
        <message>
            <source>The passphrase is changed: the record opens with the new passphrase from now on.</source>
            <translation>הסיסמה הוחלפה: מעתה הרשומה נפתחת בסיסמה החדשה.</translation>
        </message>
    </context>
    <context>
        <name>UndoMessages</name>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;ביטול</translation>
        </message>
        <message>
            <source>&amp;Undo %1</source>
            <translation>&amp;ביטול %1</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;חזרה</translation>
        </message>
        <message>
            <source>&amp;Redo %1</source>
            <translation>&amp;חזרה %1</translation>
        </message>
    </context>
    <context>
        <name>HelpMessages</name>
        <message>
            <source>Guide</source>
            <translation>מדריך</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>סגירה</translation>
        </message>
        <message>
            <source>&lt;p&gt;&lt;b&gt;ZirvanDate %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Keeps her record of seeings and reckons the days and onot on which separation is due, by her custom.&lt;/p&gt;&lt;p&gt;Licence: the authors have not chosen a licence yet; all rights are reserved.&lt;/p&gt;&lt;p&gt;Her record is kept in the folder:&lt;br&gt;%2&lt;/p&gt;</source>
            <translation>&lt;p&gt;&lt;b&gt;ZirvanDate %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;שומרת את רשומת הראיות שלה ומחשבת את הימים והעונות שבהם יש לפרוש, לפי מנהגה.&lt;/p&gt;&lt;p&gt;רישיון: המחברים טרם בחרו רישיון; כל הזכויות שמורות.&lt;/p&gt;&lt;p&gt;הרשומה שלה נשמרת בתיקייה:&lt;br&gt;%2&lt;/p&gt;</translation>
        </message>
        <message>
            <source>About ZirvanDate</source>
            <translation>אודות ZirvanDate</translation>
        </message>
    </context>
    <context>
        <name>CountCommands</name>
        <message>
            <source>Record hefsek</source>
            <translation>רישום הפסק טהרה</translation>
        </message>
        <message>
            <source>Record bedikah</source>
            <translation>רישום בדיקה</translation>
        </message>
        <message>
            <source>Record immersion</source>
            <translation>רישום טבילה</translation>
        </message>
        <message>
            <source>Delete event of the count</source>
            <translation>מחיקת רישום מהספירה</translation>
        </message>
        <message>
            <source>Days before the hefsek</source>
            <translation>הימים לפני הפסק הטהרה</translation>
        </message>
        <message>
            <source>Record &amp;hefsek</source>
            <translation>רישום &amp;הפסק טהרה</translation>
        </message>
        <message>
            <source>Record the hefsek taharah on the selected day</source>
            <translation>רישום הפסק הטהרה ביום הנבחר</translation>
        </message>
        <message>
            <source>Record &amp;bedikah…</source>
            <translation>רישום &amp;בדיקה…</translation>
        </message>
        <message>
            <source>Record a bedikah of the selected day</source>
            <translation>רישום בדיקה של היום הנבחר</translation>
        </message>
        <message>
            <source>Record &amp;immersion</source>
            <translation>רישום &amp;טבילה</translation>
        </message>
        <message>
            <source>Record the immersion on the night of the selected day</source>
            <translation>רישום הטבילה בליל היום הנבחר</translation>
        </message>
        <message>
            <source>&amp;Delete event of the count…</source>
            <translation>&amp;מחיקת רישום מהספירה…</translation>
        </message>
        <message>
            <source>Delete a hefsek, a bedikah or an immersion of the selected day</source>
            <translation>מחיקת הפסק טהרה, בדיקה או טבילה של היום הנבחר</translation>
        </message>
        <message>
            <source>The &amp;counts</source>
            <translation>&amp;הספירות</translation>
        </message>
        <message>
            <source>Show the counts from each seeing to the immersion</source>
            <translation>הצגת הספירות מכל ראיה עד הטבילה</translation>
        </message>
        <message>
            <source>Days before the hefsek…</source>
            <translation>הימים לפני הפסק הטהרה…</translation>
        </message>
        <message>
            <source>The minimum days before the hefsek: 5 or 4</source>
            <translation>מספר הימים המזערי לפני הפסק הטהרה: 5 או 4</translation>
        </message>
        <message>
            <source>&amp;Count</source>
            <translation>&amp;ספירה</translation>
        </message>
        <message>
            <source>Nothing of the count is recorded on %1.</source>
            <translation>לא נרשם דבר מהספירה ב-%1.</translation>
        </message>
        <message>
            <source>Delete the %1 of %2?</source>
            <translation>למחוק את הרישום "%1" של %2?</translation>
        </message>
    </context>
    <context>
        <name>CountView</name>
        <message>
            <source>No place is set (Tool, Place…), so no time is shown.</source>
            <translation>לא נקבע מקום (כלים, מקום…), ולכן לא מוצגת שעה.</translation>
        </message>
        <message>
            <source>hefsek</source>
            <translation>הפסק טהרה</translation>
        </message>
        <message>
            <source>immersion</source>
            <translation>טבילה</translation>
        </message>
        <message>
            <source>bedikah in the morning: clean</source>
            <translation>בדיקה בבוקר: נקייה</translation>
        </message>
        <message>
            <source>bedikah in the morning: not clean</source>
            <translation>בדיקה בבוקר: לא נקייה</translation>
        </message>
        <message>
            <source>bedikah in the afternoon: clean</source>
            <translation>בדיקה אחר הצהריים: נקייה</translation>
        </message>
        <message>
            <source>bedikah in the afternoon: not clean</source>
            <translation>בדיקה אחר הצהריים: לא נקייה</translation>
        </message>
        <message>
            <source>recorded: %1</source>
            <translation>נרשם: %1</translation>
        </message>
        <message>
            <source>Blue diamond and frame in the left half: the day of the hefsek, before sunset</source>
            <translation>מעוין ומסגרת כחולים בחצי השמאלי: יום הפסק הטהרה, לפני השקיעה</translation>
        </message>
        <message>
            <source>Hollow blue diamond, dashed frame in the left half: the earliest day of the hefsek, before sunset</source>
            <translation>מעוין כחול חלול ומסגרת מקווקוות בחצי השמאלי: היום המוקדם להפסק הטהרה, לפני השקיעה</translation>
        </message>
        <message>
            <source>Blue number in a disc, blue frame: clean day %1 of the seven</source>
            <translation>מספר כחול בעיגול ומסגרת כחולה: יום נקי %1 משבעת הנקיים</translation>
        </message>
        <message>
            <source>Blue waves and frame in the right half: the night of immersion, after nightfall</source>
            <translation>גלים ומסגרת כחולים בחצי הימני: ליל הטבילה, אחרי צאת הכוכבים</translation>
        </message>
        <message>
            <source>The count</source>
            <translation>הספירה</translation>
        </message>
        <message>
            <source>day</source>
            <translation>יום</translation>
        </message>
        <message>
            <source>The hefsek taharah, before sunset.</source>
            <translation>הפסק הטהרה, לפני השקיעה.</translation>
        </message>
        <message>
            <source>The hefsek taharah may be made from this day, before sunset.</source>
            <translation>אפשר לעשות את הפסק הטהרה מיום זה, לפני השקיעה.</translation>
        </message>
        <message>
            <source>night and day</source>
            <translation>לילה ויום</translation>
        </message>
        <message>
            <source>A bedikah in the morning and one in the afternoon.</source>
            <translation>בדיקה בבוקר ובדיקה אחר הצהריים.</translation>
        </message>
        <message>
            <source>night</source>
            <translation>לילה</translation>
        </message>
        <message>
            <source>The immersion, after nightfall (three stars) of this night.</source>
            <translation>הטבילה, אחרי צאת הכוכבים (שלושה כוכבים) של לילה זה.</translation>
        </message>
        <message>
            <source>Day %1 of the count</source>
            <translation>יום %1 של הספירה</translation>
        </message>
        <message>
            <source>The hefsek from %1, %2.</source>
            <translation>הפסק הטהרה מיום %1, %2.</translation>
        </message>
        <message>
            <source>The hefsek when your rabbi says.</source>
            <translation>הפסק הטהרה כשיאמר רבך.</translation>
        </message>
        <message>
            <source>Recorded</source>
            <translation>נרשם</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>שאלה</translation>
        </message>
        <message>
            <source>Seeing</source>
            <translation>ראיה</translation>
        </message>
        <message>
            <source>Hefsek</source>
            <translation>הפסק טהרה</translation>
        </message>
        <message>
            <source>Clean days</source>
            <translation>שבעה נקיים</translation>
        </message>
        <message>
            <source>Immersion</source>
            <translation>טבילה</translation>
        </message>
        <message>
            <source>Questions</source>
            <translation>שאלות</translation>
        </message>
        <message>
            <source>The counts</source>
            <translation>הספירות</translation>
        </message>
        <message>
            <source>%1 (a bedikah not clean)</source>
            <translation>%1 (בדיקה לא נקייה)</translation>
        </message>
        <message>
            <source>%1 (no minimum days)</source>
            <translation>%1 (בלי ימים מזעריים)</translation>
        </message>
        <message>
            <source>from %1</source>
            <translation>מ-%1</translation>
        </message>
        <message>
            <source>from %1 before %2</source>
            <translation>מ-%1 לפני %2</translation>
        </message>
        <message>
            <source>when your rabbi says</source>
            <translation>כשיאמר רבך</translation>
        </message>
        <message>
            <source>%1 – %2</source>
            <translation>%1 – %2</translation>
        </message>
        <message>
            <source>immersed the night of %1</source>
            <translation>טבלה בליל %1</translation>
        </message>
        <message>
            <source>the night of %1</source>
            <translation>ליל %1</translation>
        </message>
        <message>
            <source>the night of %1 after %2</source>
            <translation>ליל %1 אחרי %2</translation>
        </message>
        <message>
            <source>broken on %1 by a bedikah</source>
            <translation>נסתרה ב-%1 בבדיקה</translation>
        </message>
        <message>
            <source>broken on %1 by a seeing</source>
            <translation>נסתרה ב-%1 בראיה</translation>
        </message>
        <message>
            <source>ended on %1 by the next seeing</source>
            <translation>הסתיימה ב-%1 בראיה הבאה</translation>
        </message>
        <message>
            <source>day %1 of the count: the hefsek when your rabbi says</source>
            <translation>יום %1 של הספירה: הפסק הטהרה כשיאמר רבך</translation>
        </message>
        <message>
            <source>day %1 of the count: the hefsek today</source>
            <translation>יום %1 של הספירה: הפסק הטהרה היום</translation>
        </message>
        <message>
            <source>day %1 of the count: the hefsek today before %2</source>
            <translation>יום %1 של הספירה: הפסק הטהרה היום לפני %2</translation>
        </message>
        <message>
            <source>day %1 of the count: the hefsek from %2</source>
            <translation>יום %1 של הספירה: הפסק הטהרה מיום %2</translation>
        </message>
        <message>
            <source>day %1 of the count: the hefsek from %2 before %3</source>
            <translation>יום %1 של הספירה: הפסק הטהרה מיום %2 לפני %3</translation>
        </message>
        <message>
            <source>the day of the hefsek</source>
            <translation>יום הפסק הטהרה</translation>
        </message>
        <message>
            <source>the day of the hefsek, before %1</source>
            <translation>יום הפסק הטהרה, לפני %1</translation>
        </message>
        <message>
            <source>clean day %1 of 7</source>
            <translation>יום נקי %1 מתוך 7</translation>
        </message>
        <message>
            <source>immersion tonight after nightfall</source>
            <translation>טבילה הלילה אחרי צאת הכוכבים</translation>
        </message>
        <message>
            <source>immersion tonight after %1</source>
            <translation>טבילה הלילה אחרי %1</translation>
        </message>
        <message>
            <source>clean day %1 of 7; %2</source>
            <translation>יום נקי %1 מתוך 7; %2</translation>
        </message>
        <message>
            <source>the night of immersion moved to that of %1</source>
            <translation>ליל הטבילה נדחה לליל %1</translation>
        </message>
        <message>
            <source>the night of immersion moved to that of %1, after %2</source>
            <translation>ליל הטבילה נדחה לליל %1, אחרי %2</translation>
        </message>
        <message>
            <source>the night of immersion has passed: record your immersion</source>
            <translation>ליל הטבילה עבר: רשמי את הטבילה</translation>
        </message>
        <message>
            <source>%1 (questions for your rabbi: %2)</source>
            <translation>%1 (שאלות לרב: %2)</translation>
        </message>
    </context>
    <context>
        <name>TBedikahDialog</name>
        <message>
            <source>Record a bedikah</source>
            <translation>רישום בדיקה</translation>
        </message>
        <message>
            <source>In the &amp;morning</source>
            <translation>ב&amp;בוקר</translation>
        </message>
        <message>
            <source>In the &amp;afternoon</source>
            <translation>&amp;אחר הצהריים</translation>
        </message>
        <message>
            <source>&amp;Clean</source>
            <translation>&amp;נקייה</translation>
        </message>
        <message>
            <source>&amp;Not clean</source>
            <translation>&amp;לא נקייה</translation>
        </message>
        <message>
            <source>When</source>
            <translation>מתי</translation>
        </message>
        <message>
            <source>Result</source>
            <translation>תוצאה</translation>
        </message>
    </context>
    <context>
        <name>TCountEventChoice</name>
        <message>
            <source>Delete an event of the count</source>
            <translation>מחיקת רישום מהספירה</translation>
        </message>
        <message>
            <source>The event of %1 to delete:</source>
            <translation>הרישום של %1 למחיקה:</translation>
        </message>
        <message>
            <source>Events of the day</source>
            <translation>רישומי היום</translation>
        </message>
    </context>
    <context>
        <name>TMinimumDaysDialog</name>
        <message>
            <source>Days before the hefsek</source>
            <translation>הימים לפני הפסק הטהרה</translation>
        </message>
        <message>
            <source>&amp;5 days</source>
            <translation>&amp;5 ימים</translation>
        </message>
        <message>
            <source>&amp;4 days</source>
            <translation>&amp;4 ימים</translation>
        </message>
        <message>
            <source>The minimum days</source>
            <translation>מספר הימים המזערי</translation>
        </message>
    </context>
</TS>
