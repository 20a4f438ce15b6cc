// Changing the account's phone number: a code sent to the new number, then linked with that code.
import { useState } from "react";
import { getAccessToken } from "../../../api";
import { loadPage, useFlash } from "../../shared";
import { linkPhone, startPhoneChange } from "../accountApi";
import { codeErrorMessage, errorText, startErrorMessage, type AccountMessage } from "../accountMessages";

export type PhoneStep = "shown" | "number" | "code";

const noteMs = 4000;
const longestCode = 6;
const shortestCode = 4;

export function usePhoneChange(initialPhone: string | null) {
  const [phone, setPhone] = useState(initialPhone);
  const [step, setStep] = useState<PhoneStep>("shown");
  const [newPhone, setNewPhone] = useState("");
  const [code, setCode] = useState("");
  const [isBusy, setBusy] = useState(false);
  const [error, setError] = useState<AccountMessage | null>(null);
  const [updated, showUpdated] = useFlash(noteMs);

  const cancel = () => {
    setStep("shown");
    setNewPhone("");
    setCode("");
    setError(null);
  };

  const sendCode = () => {
    const trimmed = newPhone.trim();
    if (trimmed === "") return;
    setBusy(true);
    setError(null);
    startPhoneChange(trimmed)
      .then((refusal) => {
        if (refusal === null) {
          setNewPhone(trimmed);
          setStep("code");
        } else {
          setError(startErrorMessage(refusal.error));
        }
      })
      .catch((failure: unknown) => setError(codeErrorMessage(errorText(failure))))
      .finally(() => setBusy(false));
  };

  const confirm = () => {
    if (code.length < shortestCode) return;
    if (getAccessToken() === null) {
      loadPage("/signin?redirect=/account");
      return;
    }
    setBusy(true);
    setError(null);
    linkPhone(newPhone, code)
      .then((linked) => {
        setPhone(linked ?? newPhone);
        cancel();
        showUpdated(true);
      })
      .catch((failure: unknown) => setError(codeErrorMessage(errorText(failure))))
      .finally(() => setBusy(false));
  };

  return {
    phone,
    step,
    newPhone,
    code,
    isBusy,
    error,
    isUpdated: updated !== null,
    canSend: newPhone.trim() !== "" && !isBusy,
    canConfirm: code.length >= shortestCode && !isBusy,
    begin: () => setStep("number"),
    backToNumber: () => {
      setCode("");
      setError(null);
      setStep("number");
    },
    typePhone: setNewPhone,
    typeCode: (typed: string) => setCode(typed.replace(/\D/g, "").slice(0, longestCode)),
    sendCode,
    confirm,
    cancel,
  };
}

export type PhoneChange = ReturnType<typeof usePhoneChange>;
