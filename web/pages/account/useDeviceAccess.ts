// The phone and tablet builds' own sources: Apple Health and Contacts, each asked of the system when
// switched on and remembered in the local store.
import { useEffect, useState } from "react";
import { localStore } from "../../memory";
import { contacts, healthkit } from "../../native";
import { errorText } from "./accountMessages";
import { isRecord } from "../../decode";
import { reportDropped } from "../../logging";

const healthTypes = ["steps", "heart_rate", "weight", "active_energy", "sleep"] as const;

export type HealthMessage = { key: "healthUnavailable" | "healthFailed" } | { text: string };

function isGranted(answer: unknown): boolean {
  if (typeof answer === "boolean") return answer;
  return isRecord(answer) && answer.granted === true;
}

export function useDeviceAccess(isShown: boolean) {
  const [health, setHealth] = useState(false);
  const [contactsOn, setContactsOn] = useState(false);
  const [healthError, setHealthError] = useState<HealthMessage | null>(null);

  useEffect(() => {
    if (!isShown) return;
    let isCurrent = true;
    Promise.all([localStore.getMeta("health_enabled"), localStore.getMeta("contacts_enabled")])
      .then(([storedHealth, storedContacts]) => {
        if (!isCurrent) return;
        setHealth(storedHealth === "1");
        setContactsOn(storedContacts === "1");
      })
      .catch(reportDropped("useDeviceAccess: useDeviceAccess"));
    return () => {
      isCurrent = false;
    };
  }, [isShown]);

  const store = (key: string, on: boolean) => localStore.setMeta(key, on ? "1" : "0").catch(reportDropped("useDeviceAccess: setMeta"));

  const toggleHealth = (on: boolean) => {
    setHealthError(null);
    setHealth(on);
    if (!on) return void store("health_enabled", false);
    healthkit
      .requestHealthAuthorization(healthTypes)
      .then((answer) => {
        const granted = isGranted(answer);
        setHealth(granted);
        if (!granted) setHealthError({ key: "healthUnavailable" });
        return store("health_enabled", granted);
      })
      .catch((failure: unknown) => {
        setHealth(false);
        const text = errorText(failure);
        setHealthError(text !== "" ? { text } : { key: "healthFailed" });
        return store("health_enabled", false);
      });
  };

  const toggleContacts = (on: boolean) => {
    setContactsOn(on);
    if (!on) return void store("contacts_enabled", false);
    contacts
      .requestContactsPermission()
      .catch(reportDropped("useDeviceAccess: requestContactsPermission", false))
      .then((answer) => {
        const granted = answer === true || isGranted(answer);
        setContactsOn(granted);
        return store("contacts_enabled", granted);
      })
      .catch(reportDropped("useDeviceAccess: toggleContacts"));
  };

  return { health, contacts: contactsOn, healthError, toggleHealth, toggleContacts };
}
