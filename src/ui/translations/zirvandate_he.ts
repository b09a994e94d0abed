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
    </context>
    <context>
        <name>TForm1</name>
        <message>
            <source>רגיל</source>
            <translation>רגיל</translation>
        </message>
        <message>
            <source>ראיה לא לחישוב</source>
            <translation>ראיה לא לחישוב</translation>
        </message>
        <message>
            <source>תאריך לידה</source>
            <translation>תאריך לידה</translation>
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
            <source>Days See</source>
            <translation>ימי ראיה</translation>
        </message>
        <message>
            <source>Tool</source>
            <translation>כלים</translation>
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
    </context>
    <context>
        <name>TInsertNet</name>
        <message>
            <source>InsertNet</source>
            <translation>הזנת ראיה</translation>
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
    </context>
    <context>
        <name>TPlaceDialog</name>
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
    </context>
    <context>
        <name>TCalendarExportDialog</name>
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
            <source>Describe each onah with the name of its rule</source>
            <translation>תיאור כל עונה בשם הכלל שלה</translation>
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
    </context>
</TS>
