"""JSON the way the project's data files read: indented objects, short lists on one line."""
import json
import re

_FLAT_LIST = re.compile(r"\[[^\[\]{}]*\]")


def dumps(data):
    text = json.dumps(data, indent=1)
    # Lists of plain values (vectors, keys, colours) go on one line.
    text = _FLAT_LIST.sub(lambda m: re.sub(r"\s+", " ", m.group(0)).replace("[ ", "[").replace(" ]", "]"), text)
    # Then lists of such lists (key frames) too, when short.
    text = re.sub(r"\[\s*((?:\[[^\[\]{}]*\],?\s*)+)\]",
                  lambda m: "[" + re.sub(r"\],\s+\[", "], [", m.group(1).strip()) + "]" if len(m.group(0)) < 400 else m.group(0),
                  text)
    # And small objects of plain values (bones, slots, attachments).
    text = re.sub(r"\{[^{}\[\]]*\}", lambda m: _one_line(m.group(0)), text)
    assert json.loads(text) == data
    return text + "\n"


def _one_line(block):
    flat = re.sub(r"\s*\n\s*", " ", block).replace("{ ", "{").replace(" }", "}")
    return flat if len(flat) < 140 else block
