// A form's submit handler that keeps the page where it is and runs the form's action instead.
import type { FormEvent } from "react";

export function submitHandler(action: () => void): (event: FormEvent) => void {
  return (event) => {
    event.preventDefault();
    action();
  };
}
