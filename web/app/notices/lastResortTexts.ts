// The words of the page shell's last-resort screen (web/index.html), handed over in the active locale
// once the texts are in: that screen is plain script that runs when the app may be gone.
import { tableFor, translatorFor } from "../../i18n";

export interface LastResortTexts {
  title: string;
  description: string;
  unknown: string;
  reload: string;
}

declare global {
  interface Window {
    __QUVO_LAST_RESORT_TEXTS__?: LastResortTexts;
  }
}

export function handLastResortTexts(locale: string): void {
  // Texts whose chunk failed to load would read as their keys: the screen keeps its English then.
  if (!Object.hasOwn(tableFor(locale), "appError")) return;
  const t = translatorFor(locale, "appError");
  window.__QUVO_LAST_RESORT_TEXTS__ = {
    title: t("title"),
    description: t("lastResort.description"),
    unknown: t("lastResort.unknown"),
    reload: t("lastResort.reload"),
  };
}
