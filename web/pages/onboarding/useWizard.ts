// The wizard's state and moves: the step with its fades, the stored name and location, the microphone.
import { useCallback, useEffect, useRef, useState } from "react";
import { kDefaultCountry, parseCivicLocation, stateCodeOf, stateNameOf } from "./civicLocation";
import type { RegionTables } from "../../civic";
import type { OnboardingSeams } from "./onboardingSeams";
import { stepAfterWelcome, stepBefore, type WizardStep } from "./wizardSteps";
import { reportDropped, reportFailure } from "../../logging";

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

export function useWizard(seams: OnboardingSeams, loadLists: () => Promise<RegionTables>): Wizard {
  const [step, setStep] = useState<WizardStep>(1);
  const [visible, setVisible] = useState(false);
  const [hasName, setHasName] = useState(false);
  const [name, setName] = useState("");
  const [country, setCountry] = useState(kDefaultCountry);
  const [state, setState] = useState("");
  const [city, setCity] = useState("");
  const [micBusy, setMicBusy] = useState(false);
  const [micError, setMicError] = useState(false);
  const [lists, setLists] = useState<RegionTables | null>(null);
  // The select chooses states by code, so a stored state name waits for the state table to show again.
  const storedState = useRef({ country: "", name: "" });
  const timers = useRef<ReturnType<typeof setTimeout>[]>([]);
  const later = useCallback((ms: number, run: () => void) => {
    timers.current.push(setTimeout(run, ms));
  }, []);

  useEffect(() => {
    let current = true;
    later(kFadeInMs, () => setVisible(true));
    seams
      .getMeta("user_name")
      .then((stored) => {
        if (current && stored.trim() !== "") {
          setName(stored);
          setHasName(true);
        }
      })
      .catch(reportDropped("useWizard: getMeta"));
    seams
      .getMeta("civic_location")
      .then((text) => {
        const stored = parseCivicLocation(text);
        if (!current || stored.country === undefined) return;
        setCountry(stored.country);
        setCity(stored.city ?? "");
        storedState.current = { country: stored.country, name: stored.state ?? "" };
      })
      .catch(reportDropped("useWizard: getMeta"));
    const pending = timers.current;
    return () => {
      current = false;
      pending.forEach(clearTimeout);
    };
  }, [seams, later]);

  // The tables are several megabytes, so only the location step loads them.
  const isLocationStep = step === 4;
  useEffect(() => {
    if (!isLocationStep) return;
    let current = true;
    loadLists()
      .then((tables) => {
        if (!current) return;
        setLists(tables);
        const { country: storedCountry, name } = storedState.current;
        if (name !== "") setState(stateCodeOf(name, tables.statesOf(storedCountry)));
        storedState.current = { country: "", name: "" };
      })
      .catch(reportDropped("useWizard: loadLists"));
    return () => {
      current = false;
    };
  }, [isLocationStep, loadLists]);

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

  const chooseCountry = useCallback((code: string) => {
    setCountry(code);
    setState("");
    setCity("");
  }, []);
  const chooseState = useCallback((code: string) => {
    setState(code);
    setCity("");
  }, []);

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
    seams.setMeta("civic_location", JSON.stringify(location)).catch(reportDropped("useWizard: setMeta"));
    goTo(5);
  };

  return {
    step,
    visible,
    hasName,
    name,
    setName,
    country,
    state,
    city,
    chooseCountry,
    chooseState,
    setCity,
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
