// Texts of the pages that complete a connection to an outside service.
import { defineNamespace } from "../defineNamespace";

export const connectCallback = defineNamespace(
  { notSignedIn: "Not signed in. Please sign in and try again." },
  {
    ar: { notSignedIn: "لم تسجّل الدخول. يُرجى تسجيل الدخول ثم المحاولة مرة أخرى." },
    de: { notSignedIn: "Nicht angemeldet. Bitte melde dich an und versuche es erneut." },
    es: { notSignedIn: "No has iniciado sesión. Inicia sesión y vuelve a intentarlo." },
    fr: { notSignedIn: "Vous n’êtes pas connecté. Veuillez vous connecter et réessayer." },
    hi: { notSignedIn: "आपने साइन इन नहीं किया है। कृपया साइन इन करके फिर से कोशिश करें।" },
    it: { notSignedIn: "Accesso non effettuato. Accedi e riprova." },
    ja: { notSignedIn: "サインインしていません。サインインしてからもう一度お試しください。" },
    ko: { notSignedIn: "로그인되어 있지 않습니다. 로그인한 후 다시 시도해 주세요." },
    pt: { notSignedIn: "Você não está conectado. Entre na sua conta e tente novamente." },
    zh: { notSignedIn: "尚未登录。请登录后重试。" },
  },
);
