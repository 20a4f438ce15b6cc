// Texts of the self-custody demonstration on the staff wallet console.
import { defineNamespace } from "../../defineNamespace";

export const walletExtras = defineNamespace(
  {
    active: "Self-custody active",
    secureTitle: "Secure your wallet",
    secureText: "Your wallet is non-custodial: the keys are made and kept on this device, and no one else — not even Quvo — can move your funds.",
    setUp: "Set up self-custody",
    phraseTitle: "Your recovery phrase",
    phraseText: "Write these 12 words down in order and keep them somewhere safe — they are the only way to restore your wallet.",
    demoPhrase: "(Demo phrase.)",
    activate: "I've saved it — activate self-custody",
  },
  {
    ar: { active: "الحفظ الذاتي مفعّل", secureTitle: "أمّن محفظتك", secureText: "محفظتك غير احتجازية: تُنشأ المفاتيح وتُحفظ على هذا الجهاز، ولا يستطيع أحد غيرك — ولا حتى Quvo — تحريك أموالك.", setUp: "إعداد الحفظ الذاتي", phraseTitle: "عبارة الاسترداد الخاصة بك", phraseText: "اكتب هذه الكلمات الاثنتي عشرة بالترتيب واحفظها في مكان آمن — فهي الطريقة الوحيدة لاستعادة محفظتك.", demoPhrase: "(عبارة تجريبية.)", activate: "حفظتها — فعّل الحفظ الذاتي" },
    de: { active: "Eigenverwahrung aktiv", secureTitle: "Sichere deine Geldbörse", secureText: "Deine Geldbörse ist nicht verwahrt: Die Schlüssel entstehen und bleiben auf diesem Gerät, und niemand sonst — nicht einmal Quvo — kann dein Geld bewegen.", setUp: "Eigenverwahrung einrichten", phraseTitle: "Deine Wiederherstellungsphrase", phraseText: "Schreib diese 12 Wörter in der richtigen Reihenfolge auf und bewahre sie sicher auf — nur mit ihnen lässt sich deine Geldbörse wiederherstellen.", demoPhrase: "(Beispielphrase.)", activate: "Gesichert — Eigenverwahrung aktivieren" },
    es: { active: "Autocustodia activa", secureTitle: "Protege tu billetera", secureText: "Tu billetera no es custodiada: las claves se crean y se guardan en este dispositivo, y nadie más — ni siquiera Quvo — puede mover tus fondos.", setUp: "Configurar la autocustodia", phraseTitle: "Tu frase de recuperación", phraseText: "Anota estas 12 palabras en orden y guárdalas en un lugar seguro — son la única forma de restaurar tu billetera.", demoPhrase: "(Frase de demostración.)", activate: "Ya la guardé — activar la autocustodia" },
    fr: { active: "Auto-conservation active", secureTitle: "Sécurisez votre portefeuille", secureText: "Votre portefeuille est non dépositaire : les clés sont créées et conservées sur cet appareil, et personne d'autre — pas même Quvo — ne peut déplacer vos fonds.", setUp: "Configurer l'auto-conservation", phraseTitle: "Votre phrase de récupération", phraseText: "Notez ces 12 mots dans l'ordre et gardez-les en lieu sûr — c'est le seul moyen de restaurer votre portefeuille.", demoPhrase: "(Phrase de démonstration.)", activate: "Je l'ai notée — activer l'auto-conservation" },
    hi: { active: "स्व-संरक्षण सक्रिय है", secureTitle: "अपना वॉलेट सुरक्षित करें", secureText: "आपका वॉलेट गैर-अभिरक्षित है: कुंजियाँ इसी डिवाइस पर बनती और रहती हैं, और कोई और — Quvo भी नहीं — आपकी राशि नहीं हिला सकता।", setUp: "स्व-संरक्षण सेट करें", phraseTitle: "आपका रिकवरी वाक्यांश", phraseText: "इन 12 शब्दों को क्रम से लिख लें और किसी सुरक्षित जगह रखें — आपके वॉलेट को वापस पाने का यही एकमात्र तरीका है।", demoPhrase: "(डेमो वाक्यांश।)", activate: "मैंने सहेज लिया — स्व-संरक्षण सक्रिय करें" },
    it: { active: "Autocustodia attiva", secureTitle: "Proteggi il tuo portafoglio", secureText: "Il tuo portafoglio non è custodito: le chiavi vengono create e conservate su questo dispositivo, e nessun altro — nemmeno Quvo — può spostare i tuoi fondi.", setUp: "Configura l'autocustodia", phraseTitle: "La tua frase di recupero", phraseText: "Scrivi queste 12 parole in ordine e conservale in un posto sicuro — sono l'unico modo per ripristinare il portafoglio.", demoPhrase: "(Frase dimostrativa.)", activate: "L'ho salvata — attiva l'autocustodia" },
    ja: { active: "セルフカストディ有効", secureTitle: "ウォレットを保護しましょう", secureText: "このウォレットはノンカストディアルです。鍵はこの端末で作成・保管され、あなた以外は Quvo でさえ資金を動かせません。", setUp: "セルフカストディを設定", phraseTitle: "リカバリーフレーズ", phraseText: "この 12 個の単語を順番どおりに書き留め、安全な場所に保管してください。ウォレットを復元する唯一の方法です。", demoPhrase: "(デモ用フレーズです。)", activate: "保存しました — セルフカストディを有効にする" },
    ko: { active: "셀프 커스터디 활성화됨", secureTitle: "지갑을 보호하세요", secureText: "이 지갑은 비수탁형입니다. 키는 이 기기에서 만들어지고 보관되며, 본인 외에는 Quvo조차 자금을 옮길 수 없습니다.", setUp: "셀프 커스터디 설정", phraseTitle: "복구 문구", phraseText: "이 12개 단어를 순서대로 적어 안전한 곳에 보관하세요. 지갑을 복구하는 유일한 방법입니다.", demoPhrase: "(데모 문구입니다.)", activate: "저장했습니다 — 셀프 커스터디 활성화" },
    pt: { active: "Autocustódia ativa", secureTitle: "Proteja sua carteira", secureText: "Sua carteira não é custodiada: as chaves são criadas e guardadas neste dispositivo, e ninguém mais — nem mesmo o Quvo — pode movimentar seus fundos.", setUp: "Configurar a autocustódia", phraseTitle: "Sua frase de recuperação", phraseText: "Anote estas 12 palavras em ordem e guarde-as em um lugar seguro — elas são a única forma de restaurar sua carteira.", demoPhrase: "(Frase de demonstração.)", activate: "Já guardei — ativar a autocustódia" },
    zh: { active: "自托管已启用", secureTitle: "保护你的钱包", secureText: "你的钱包是非托管的：密钥在这台设备上生成并保存，除你之外任何人——包括 Quvo——都无法动用你的资金。", setUp: "设置自托管", phraseTitle: "你的恢复短语", phraseText: "请按顺序抄下这 12 个单词并妥善保管——这是恢复钱包的唯一方式。", demoPhrase: "（演示短语。）", activate: "我已保存——启用自托管" },
  },
);
