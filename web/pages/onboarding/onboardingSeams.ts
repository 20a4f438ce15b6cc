// What the wizard reaches outside itself: the local store, the onboarding flag and the microphone.
import { onboardingMetadataKey, setOnboardingFlag } from "../../analytics";
import { localStore } from "../../memory";
import { isNativeHost } from "../../native";
import { reportDropped, reportFailure } from "../../logging";

export interface OnboardingSeams {
  getMeta(key: string): Promise<string>;
  setMeta(key: string, value: string): Promise<void>;
  /** True when talking may start: the native shell asks for the microphone itself when it does. */
  requestMicrophone(): Promise<boolean>;
  markDone(): Promise<void>;
}

async function requestBrowserMicrophone(): Promise<boolean> {
  if (isNativeHost()) return true;
  try {
    const stream = await navigator.mediaDevices.getUserMedia({ audio: true });
    // Only the grant was wanted: the microphone is not kept open.
    stream.getTracks().forEach((track) => track.stop());
    return true;
  } catch (error) {
    reportFailure("onboardingSeams: requestBrowserMicrophone", error);
    return false;
  }
}

export const onboardingSeams: OnboardingSeams = {
  getMeta: (key) => localStore.getMeta(key),
  setMeta: (key, value) => localStore.setMeta(key, value),
  requestMicrophone: requestBrowserMicrophone,
  async markDone() {
    setOnboardingFlag();
    await localStore.setMeta(onboardingMetadataKey, "1").catch(reportDropped("onboardingSeams: setMeta"));
    window.dispatchEvent(new Event("storage"));
  },
};
