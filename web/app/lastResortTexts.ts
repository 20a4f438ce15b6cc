// The words of the page shell's last-resort screen (web/index.html), handed over in the active locale
// once the texts are in: that screen is plain script that runs when the app may be gone.
import type { Translator } from "../i18n";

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

export function handLastResortTexts(t: Translator): void {
  window.__QUVO_LAST_RESORT_TEXTS__ = {
    title: t("title"),
    description: t("lastResort.description"),
    unknown: t("lastResort.unknown"),
    reload: t("lastResort.reload"),
  };
}
