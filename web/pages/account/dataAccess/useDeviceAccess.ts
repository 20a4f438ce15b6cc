// The phone and tablet builds' own sources: Apple Health and Contacts, each asked of the system when
// switched on and remembered in the local store.
import { useEffect, useRef, useState } from "react";
import { localStore } from "../../../memory";
import { contacts, healthkit } from "../../../native";
import { errorText } from "../accountMessages";
import { isRecord } from "../../../decode";
import { reportDropped } from "../../../logging";
import { loadedOr, useLoad } from "../../shared";

const healthTypes = ["steps", "heart_rate", "weight", "active_energy", "sleep"] as const;

export type HealthMessage = { key: "healthUnavailable" | "healthFailed" } | { text: string };

interface Switches {
  health: boolean;
  contacts: boolean;
}

const kBothOff: Switches = { health: false, contacts: false };

function isGranted(answer: unknown): boolean {
  if (typeof answer === "boolean") return answer;
  return isRecord(answer) && answer.granted === true;
}

async function readSwitches(): Promise<Switches> {
  const [health, contactsOn] = await Promise.all([localStore.getMeta("health_enabled"), localStore.getMeta("contacts_enabled")]);
  return { health: health === "1", contacts: contactsOn === "1" };
}

export function useDeviceAccess(isShown: boolean) {
  const { load, show } = useLoad(isShown ? readSwitches : null, [isShown], "useDeviceAccess: stored switches");
  const switches = loadedOr(load, kBothOff);
  const [healthError, setHealthError] = useState<HealthMessage | null>(null);

  // Each answer changes only its own switch, whatever the other did meanwhile.
  const latest = useRef(switches);
  useEffect(() => {
    latest.current = switches;
  }, [switches]);
  const set = (change: Partial<Switches>) => {
    latest.current = { ...latest.current, ...change };
    show(latest.current);
  };

  const store = (key: string, on: boolean) => localStore.setMeta(key, on ? "1" : "0").catch(reportDropped("useDeviceAccess: setMeta"));

  const toggleHealth = (on: boolean) => {
    setHealthError(null);
    set({ health: on });
    if (!on) return void store("health_enabled", false);
    healthkit
      .requestHealthAuthorization(healthTypes)
      .then((answer) => {
        const granted = isGranted(answer);
        set({ health: granted });
        if (!granted) setHealthError({ key: "healthUnavailable" });
        return store("health_enabled", granted);
      })
      .catch((failure: unknown) => {
        set({ health: false });
        const text = errorText(failure);
        setHealthError(text !== "" ? { text } : { key: "healthFailed" });
        return store("health_enabled", false);
      });
  };

  const toggleContacts = (on: boolean) => {
    set({ contacts: on });
    if (!on) return void store("contacts_enabled", false);
    contacts
      .requestContactsPermission()
      .catch(reportDropped("useDeviceAccess: requestContactsPermission", false))
      .then((answer) => {
        const granted = answer === true || isGranted(answer);
        set({ contacts: granted });
        return store("contacts_enabled", granted);
      })
      .catch(reportDropped("useDeviceAccess: toggleContacts"));
  };

  return { health: switches.health, contacts: switches.contacts, healthError, toggleHealth, toggleContacts };
}
