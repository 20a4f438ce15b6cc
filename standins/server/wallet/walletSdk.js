// The wallet provider's web SDK as the local stand-in plays it: the same four calls, its own PIN
// screen, and the challenge completed at the stand-in that served this file.
const kCancelled = { code: 155706, message: "PIN entry was cancelled" };
const completeUrl = (challengeId) =>
  new URL(`wallet-sdk/challenges/${encodeURIComponent(challengeId)}/complete`, import.meta.url).toString();

function element(tag, style, text) {
  const node = document.createElement(tag);
  node.setAttribute("style", style);
  if (text) node.textContent = text;
  return node;
}

function pinScreen(onConfirm, onCancel) {
  const overlay = element(
    "div",
    "position:fixed;inset:0;z-index:2147483647;display:flex;align-items:center;justify-content:center;background:rgba(0,0,0,.8);font-family:system-ui,sans-serif",
  );
  overlay.setAttribute("data-wallet-sdk", "pin");
  const box = element("div", "width:320px;padding:24px;border-radius:16px;background:#fff;color:#111;display:flex;flex-direction:column;gap:12px");
  box.setAttribute("role", "dialog");
  box.setAttribute("aria-label", "Wallet PIN");
  const title = element("h2", "margin:0;font-size:18px", "Enter your 6-digit wallet PIN");
  const note = element("p", "margin:0;font-size:12px;color:#555", "Local stand-in of the wallet provider: the PIN confirms this challenge only.");
  const pin = element("input", "padding:10px;font-size:20px;letter-spacing:8px;border:1px solid #999;border-radius:8px");
  Object.assign(pin, { id: "wallet-sdk-pin", type: "password", inputMode: "numeric", maxLength: 6, autocomplete: "off" });
  const error = element("p", "margin:0;min-height:16px;font-size:12px;color:#b00020");
  const row = element("div", "display:flex;gap:8px;justify-content:flex-end");
  const cancel = element("button", "padding:8px 14px;border-radius:8px;border:1px solid #999;background:#fff", "Cancel");
  const confirm = element("button", "padding:8px 14px;border-radius:8px;border:0;background:#111;color:#fff", "Confirm");
  cancel.type = confirm.type = "button";
  row.append(cancel, confirm);
  box.append(title, note, pin, error, row);
  overlay.append(box);
  document.body.append(overlay);
  pin.focus();
  const close = () => overlay.remove();
  cancel.addEventListener("click", () => {
    close();
    onCancel();
  });
  confirm.addEventListener("click", () => {
    if (!/^\d{6}$/.test(pin.value)) {
      error.textContent = "The PIN is 6 digits.";
      return;
    }
    confirm.disabled = true;
    onConfirm(pin.value).then(close, (failure) => {
      close();
      onCancel(failure);
    });
  });
}

export class W3SSdk {
  #appId = "";
  #userToken = "";

  setAppSettings({ appId }) {
    this.#appId = String(appId ?? "");
  }

  setAuthentication({ userToken, encryptionKey }) {
    if (!userToken || !encryptionKey) throw new Error("userToken and encryptionKey are required");
    this.#userToken = String(userToken);
  }

  async getDeviceId() {
    return `standin-device-${this.#appId}`;
  }

  execute(challengeId, onComplete) {
    const submit = async (pin) => {
      const response = await fetch(completeUrl(challengeId), {
        method: "POST",
        headers: { "Content-Type": "application/json" },
        body: JSON.stringify({ userToken: this.#userToken, pin }),
      });
      const answer = await response.json().catch(() => ({}));
      if (!response.ok) throw { code: response.status, message: answer.error ?? `Challenge failed (${response.status})` };
      onComplete(undefined, { type: "challenge", status: answer.status, data: { challengeId } });
    };
    pinScreen(submit, (failure) => onComplete(failure ?? kCancelled, undefined));
  }
}
