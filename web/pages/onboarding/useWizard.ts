// The wizard's state and moves: the step with its fades, the stored name and location, the microphone.
import { writeStoredJson } from "../../storage";
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { stateCodeOf, stateNameOf } from "./stateNames";
import { kCivicLocationKey, parseSavedLocation, type RegionTables } from "../../civic";
import type { OnboardingSeams } from "./onboardingSeams";
import { stepAfterWelcome, stepBefore, type WizardStep } from "./wizardSteps";
import { reportDropped, reportFailure } from "../../logging";
import { loadedOr, useLoad } from "../shared";

const kFadeInMs = 20;
const kSwitchMs = 200;

export interface Wizard {
  step: WizardStep;
  visible: boolean;
  hasName: boolean;
  name: string;
  setName(name: string): void;
  country: string;
  state: string;
  city: string;
  chooseCountry(code: string): void;
  chooseState(code: string): void;
  setCity(name: string): void;
  micBusy: boolean;
  micError: boolean;
  start(): void;
  saveName(): void;
  requestMicrophone(): void;
  saveLocation(): void;
  skipLocation(): void;
  back(): void;
  /** The country, state and city lists, once the location step has loaded them. */
  lists: RegionTables | null;
}

/** What the person has answered so far, starting from what an earlier run stored. */
interface Answers {
  hasName: boolean;
  name: string;
  country: string;
  /** The chosen state's code. */
  state: string;
  city: string;
  /** A stored state's name, placed in the list once the state table is in (the select works by code). */
  storedStateName: string;
}

const kDefaultCountry = "US";
const kNoAnswers: Answers = { hasName: false, name: "", country: kDefaultCountry, state: "", city: "", storedStateName: "" };

// An unreadable store leaves the questions empty, as on a first run.
async function readAnswers(seams: OnboardingSeams): Promise<Answers> {
  const read = (key: string) => seams.getMeta(key).catch(reportDropped(`useWizard: reading ${key}`, ""));
  const [storedName, storedLocation] = await Promise.all([read("user_name"), read(kCivicLocationKey)]);
  const answers = storedName.trim() === "" ? kNoAnswers : { ...kNoAnswers, name: storedName, hasName: true };
  const location = parseSavedLocation(storedLocation);
  if (location.country === "") return answers;
  return { ...answers, country: location.country, city: location.city, storedStateName: location.state };
}

export function useWizard(seams: OnboardingSeams, loadLists: () => Promise<RegionTables>): Wizard {
  const [step, setStep] = useState<WizardStep>(1);
  const [visible, setVisible] = useState(false);
  const [micBusy, setMicBusy] = useState(false);
  const [micError, setMicError] = useState(false);
  const { load: answersLoad, update } = useLoad(() => readAnswers(seams), [seams]);
  const answers = loadedOr(answersLoad, kNoAnswers);
  const answer = useCallback((change: Partial<Answers>) => update((shown) => ({ ...shown, ...change })), [update]);
  // The tables are several megabytes, so only the location step loads them; they stay for the last step
  // and a way back to it.
  const needsLists = step >= 4;
  const lists = loadedOr<RegionTables | null>(useLoad(needsLists ? loadLists : null, [needsLists, loadLists], "useWizard: loadLists").load, null);
  const { name, hasName, country, city, storedStateName } = answers;
  const state = useMemo(
    () => (answers.state === "" && storedStateName !== "" && lists !== null ? stateCodeOf(storedStateName, lists.statesOf(country)) : answers.state),
    [answers.state, storedStateName, lists, country],
  );

  const timers = useRef<ReturnType<typeof setTimeout>[]>([]);
  const later = useCallback((ms: number, run: () => void) => {
    timers.current.push(setTimeout(run, ms));
  }, []);
  useEffect(() => {
    later(kFadeInMs, () => setVisible(true));
    const pending = timers.current;
    return () => pending.forEach(clearTimeout);
  }, [later]);

  const goTo = useCallback(
    (next: WizardStep) => {
      setVisible(false);
      later(kSwitchMs, () => {
        setStep(next);
        setVisible(true);
      });
    },
    [later],
  );

  const chooseCountry = useCallback((code: string) => answer({ country: code, state: "", city: "", storedStateName: "" }), [answer]);
  const chooseState = useCallback((code: string) => answer({ state: code, city: "", storedStateName: "" }), [answer]);

  const saveName = () => {
    const trimmed = name.trim();
    if (trimmed === "") return;
    seams.setMeta("user_name", trimmed).catch(reportDropped("useWizard: setMeta"));
    goTo(3);
  };

  const requestMicrophone = () => {
    setMicBusy(true);
    setMicError(false);
    seams
      .requestMicrophone()
      .then((granted) => {
        setMicBusy(false);
        if (granted) goTo(4);
        else setMicError(true);
      })
      .catch((error: unknown) => {
        reportFailure("useWizard: microphone", error);
        setMicBusy(false);
        setMicError(true);
      });
  };

  const saveLocation = () => {
    if (lists === null) return;
    const location = { country, state: state === "" ? "" : stateNameOf(state, lists.statesOf(country)), city };
    writeStoredJson(seams, kCivicLocationKey, location).catch(reportDropped("useWizard: setMeta"));
    goTo(5);
  };

  return {
    step,
    visible,
    hasName,
    name,
    setName: (typed: string) => answer({ name: typed }),
    country,
    state,
    city,
    chooseCountry,
    chooseState,
    setCity: (typed: string) => answer({ city: typed }),
    micBusy,
    micError,
    start: () => goTo(stepAfterWelcome(hasName)),
    saveName,
    requestMicrophone,
    saveLocation,
    skipLocation: () => goTo(5),
    back: () => goTo(stepBefore(step, hasName)),
    lists,
  };
}
