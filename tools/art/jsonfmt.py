"""JSON the way the project's data files read: objects indented one space a level, and any
list or object that fits on a short line (vectors, keys, colours, bones) kept on one line."""
import json

WIDTH = 110


def _flat(value):
    return json.dumps(value, separators=(", ", ": "))


def _emit(value, depth):
    flat = _flat(value)
    if not isinstance(value, (dict, list)) or len(flat) + depth <= WIDTH:
        return flat
    pad, inner = " " * depth, " " * (depth + 1)
    if isinstance(value, dict):
        items = ["%s%s: %s" % (inner, json.dumps(k), _emit(v, depth + 1)) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    items = [inner + _emit(v, depth + 1) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + pad + "]"


def dumps(data):
    text = _emit(data, 0)
    assert json.loads(text) == data
    return text + "\n"
